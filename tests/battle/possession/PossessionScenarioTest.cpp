/*
 * Plays whole possessions from catch to release, with the test acting as the host that requests
 * each state at the right time. The fixture keeps one killer for all scenarios and registers the
 * effect templates; MakeMob adds a mob with a normal and a possessed look, and Possess and Release
 * bundle the host's steps. The periods in SettingJson, 0.5 seconds for the catch and 1 each for
 * the possession and the release, determine the waits in the tests, so changing one means changing
 * the other. Effects are looked up by clone name, the killer's fading is read from its body
 * material, and the time spent in a mob from that mob's timer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/ImmortalKillerCharacterBody.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/body/MobFloaterCharacterBody.h"
#include "src/battle/body/MobRunnerCharacterBody.h"
#include "src/battle/character/PossessionTimer.h"
#include "src/sound/AbstractMobSoundPlayer.h"
#include "tests/battle/possession/PossessionStage.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Role = MasterData::InGameCharacterRole;

// Each address is used twice, in the settings JSON and as the key of a registered template; the
// two must match for the effect to be found.
constexpr const char* kScenarioCatchVfx = "Test/PossessionCatch.prefab";
constexpr const char* kScenarioBulletVfx = "Test/PossessionBullet.prefab";
constexpr const char* kScenarioCompleteVfx = "Test/PossessionComplete.prefab";

// Counts what a mob's look tells its sound player.
class PossessionScenarioSound : public Sound::AbstractMobSoundPlayer {
public:
    int releases = 0;
    void ReleasePossession() override { ++releases; }
};

// Raw pointers to children of the mob's body, filled in by MakeMob; the body's object owns them.
struct PossessionScenarioLooks {
    GameObject* normal = nullptr;
    GameObject* possessed = nullptr;
};

// A killer and mobs on a Bullet stage, the host's possession steps played by the test.
class PossessionScenarioTest : public PossessionStageFixture {
protected:
    void SetUp() override {
        PossessionStageFixture::SetUp();
        for (auto address : {kScenarioCatchVfx, kScenarioBulletVfx, kScenarioCompleteVfx})
            Platform::Assets::TemplateRegistry::Register(address, [address] {
                // The template's name decides the clone's name, so the tests can tell the three
                // effects apart as "CatchVfx(Clone)" and so on.
                return GameObject::CreateTemplate(std::string(address) == kScenarioCatchVfx    ? "CatchVfx"
                                                  : std::string(address) == kScenarioBulletVfx ? "BulletVfx"
                                                                                               : "CompleteVfx");
            });
        killer = Make<Battle::KillerCharacterBody>("Killer", Role::Killer, {0, 1, 0}, [this](Battle::KillerCharacterBody& body) {
            body.navMeshAgentTypeName = "Humanoid";
            body.cameraFollowTargetTransform = GameObject::Create("KillerCamera", body.transform())->transform();
            // Kept in the fixture as well as on the body, because the tests read the dissolve
            // threshold directly from it.
            material = body.gameObject()->AddComponent<Battle::CharacterBodyMaterial>();
            body.characterBodyMaterial = material;
        });
        // The cast holds because the killer was made with this very body type just above.
        killerBody = static_cast<Battle::KillerCharacterBody*>(killer.body);
        killer.character->SetState(CharacterStateType::Default);
    }
    // Undoes SetUp in reverse: the templates go first, then the stage.
    void TearDown() override {
        for (auto address : {kScenarioCatchVfx, kScenarioBulletVfx, kScenarioCompleteVfx})
            Platform::Assets::TemplateRegistry::Unregister(address);
        PossessionStageFixture::TearDown();
    }
    std::string SettingJson() const override {
        return std::string(R"({"possession": {"catchPeriod": 0.5, "possessionPeriod": 1, "releasePossessionPeriod": 1,
                   "catchVfx": ")") + kScenarioCatchVfx + R"(", "bulletVfx": ")" + kScenarioBulletVfx +
               R"(", "completeVfx": ")" + kScenarioCompleteVfx + R"("}, "immortalPower": {"maxValue": 100}})";
    }

    // Looks is an output: both objects are created while the body is being set up and can be used
    // as soon as this returns. Each look gets its own sound player, so a test can tell which of
    // them was told about a release.
    template <class Body>
    PossessionCharacter MakeMob(const std::string& name, const Vector3& position, float maxPossessionTime,
                                bool despawnOnRelease, PossessionScenarioLooks& looks) {
        return Make<Body>(
            name, Role::Mob, position,
            [&](Body& body) {
                body.navMeshAgentTypeName = "Humanoid";
                body.cameraFollowTargetTransform = GameObject::Create(name + "Camera", body.transform())->transform();
                looks.normal = GameObject::Create(name + "Normal", body.transform());
                looks.normal->AddComponent<PossessionScenarioSound>();
                looks.possessed = GameObject::Create(name + "Possessed", body.transform());
                looks.possessed->AddComponent<PossessionScenarioSound>();
                body.normalMesh = looks.normal;
                body.possessedMesh = looks.possessed;
            },
            [&](Battle::CharacterInitializationParameter& p) {
                p.MaxPossessionTime = maxPossessionTime;
                // Decides how the mob leaves a release: with true it goes to Despawn, with false
                // back to Default.
                p.DespawnOnReleasePossession = despawnOnRelease;
            });
    }

    // The host's possession: the catch, then after the catch and possession periods the take-over.
    void Possess(const PossessionCharacter& mob) {
        // The target is named before the state that works on it is requested; the other tests keep
        // the same order.
        killer.character->SetPossessionTarget(mob.character);
        killer.character->SetState(CharacterStateType::StartPossession);
        // The catch period of 0.5 and the possession period of 1 add up to 1.5 seconds, the moment
        // at which the host hands over.
        RunSeconds(1.5f);
        killer.character->SetState(CharacterStateType::Possessing);
        // The take-over has two halves: the killer's state makes it follow the mob and opens the
        // lap, and this call swaps the mob's look.
        mob.character->SetPossessed(true);
    }
    // The host's release of the possessed mob.
    void Release(const PossessionCharacter& mob) {
        mob.character->SetPossessed(false);
        killer.character->SetState(CharacterStateType::ReleasePossession);
        mob.character->SetState(CharacterStateType::ReleasePossession);
        // Cleared last, once both characters have been asked to leave, so the killer still has its
        // target when its release begins.
        killer.character->SetPossessionTarget(nullptr);
    }
    static CharacterStateType StateOf(const PossessionCharacter& c) {
        return c.character->StateMachine()->CurrentStateType();
    }
    static int Releases(GameObject* look) { return look->GetComponent<PossessionScenarioSound>()->releases; }

    // A held timeline of `seconds` below `parent`, not playing.
    static Platform::Timeline::PlayableDirector* ScenarioTimeline(Platform::Core::Transform* parent, double seconds) {
        auto asset = std::make_shared<Platform::Timeline::TimelineAsset>();
        // The asset has no tracks, so the fixed length is what gives the timeline a duration.
        asset->durationMode = Platform::Timeline::TimelineAsset::DurationMode::FixedLength;
        asset->fixedDuration = seconds;
        auto* director = GameObject::Create("Timeline", parent)->AddComponent<Platform::Timeline::PlayableDirector>();
        director->playOnAwake = false;
        director->playableAsset = asset;
        director->extrapolationMode = Platform::Timeline::DirectorWrapMode::Hold;
        return director;
    }

    PossessionCharacter killer;
    Battle::KillerCharacterBody* killerBody = nullptr;
    Battle::CharacterBodyMaterial* material = nullptr;
};

// Walks through one complete possession with a budget of 60 seconds, far more than it uses, so the
// timer plays no part in ending it.
TEST_F(PossessionScenarioTest, AKillerPossessesAWalkingMobAndComesBackOutOfIt) {
    PossessionScenarioLooks looks;
    auto mob = MakeMob<Battle::MobRunnerCharacterBody>("Runner", {6, 0, 2}, 60.0f, false, looks);
    mob.character->SetState(CharacterStateType::Default);
    ASSERT_TRUE(looks.normal->activeSelf());
    ASSERT_FALSE(looks.possessed->activeSelf());

    // The catch: the killer holds still and the catch effect appears.
    killer.character->SetPossessionTarget(mob.character);
    killer.character->SetState(CharacterStateType::StartPossession);
    // Checked before a frame has run: suspending control and starting the animation are part of
    // the state change, while the effect is looked for one frame later.
    EXPECT_TRUE(killer.character->ControlSuspended);
    EXPECT_TRUE(killerBody->IsPossessionAnimationRunning());
    RunFrames(1);
    EXPECT_NE(GameObject::Find("CatchVfx(Clone)"), nullptr);
    EXPECT_EQ(GameObject::Find("BulletVfx(Clone)"), nullptr);
    EXPECT_FALSE(material->Dissolve().Enabled());

    // The chain: the bullet flies and the killer dissolves away, 0 to 1 over the possession period.
    RunSeconds(0.6f);
    EXPECT_NE(GameObject::Find("BulletVfx(Clone)"), nullptr);
    EXPECT_TRUE(material->Dissolve().Enabled());
    // About 0.62 seconds after the start, 0.12 of the one-second possession period has passed, so
    // the threshold should be near 0.12.
    const float early = material->Dissolve().DissolveThreshold();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.3f);
    RunSeconds(1.0f);
    // By now about 1.62 seconds have passed, beyond the 1.5 of both periods; the threshold must
    // stop at 1.
    EXPECT_FLOAT_EQ(material->Dissolve().DissolveThreshold(), 1.0f);
    EXPECT_EQ(GameObject::Find("CatchVfx(Clone)"), nullptr) << "the catch ends with the chain";

    // The take-over: the mob's look swaps and the killer travels with it.
    killer.character->SetState(CharacterStateType::Possessing);
    mob.character->SetPossessed(true);
    EXPECT_FALSE(killer.character->ControlSuspended);
    EXPECT_FALSE(looks.normal->activeSelf());
    EXPECT_TRUE(looks.possessed->activeSelf());
    EXPECT_NE(GameObject::Find("CompleteVfx(Clone)"), nullptr);
    mob.object->transform()->SetPosition({8, 0, -3});
    RunSeconds(0.1f);
    EXPECT_EQ(killer.object->transform()->position(), Vector3(8, 0, -3));
    RunSeconds(1.0f);

    // The release: the killer reappears, 1 to 0, and both go back to Default.
    const int normalReleases = Releases(looks.normal);
    Release(mob);
    EXPECT_TRUE(looks.normal->activeSelf());
    EXPECT_FALSE(looks.possessed->activeSelf());
    EXPECT_EQ(Releases(looks.normal), normalReleases + 1);
    EXPECT_EQ(StateOf(mob), CharacterStateType::Default) << "a walking mob's body plays no release";
    EXPECT_EQ(StateOf(killer), CharacterStateType::ReleasePossession);
    EXPECT_TRUE(material->Dissolve().Enabled());
    RunSeconds(0.5f);
    // Half of the one-second release has passed, so the threshold has come down from 1 to about
    // 0.5. The 0.6 seconds below take it past the end.
    EXPECT_NEAR(material->Dissolve().DissolveThreshold(), 0.5f, 0.1f);
    RunSeconds(0.6f);
    EXPECT_FALSE(material->Dissolve().Enabled());
    EXPECT_EQ(StateOf(killer), CharacterStateType::Default);
    ASSERT_EQ(mob.character->PossessionTimer()->LapTimes().size(), 1u);
}

// The laps of 4, 5 and 6 seconds come to 15.0, which leaves 0.3 of the 15.3 budget for a fourth
// lap to use up. The seconds spent on catching and releasing in between must not count, or the
// total would be well above 15.
TEST_F(PossessionScenarioTest, AFloatingMobsBudgetAddsUpItsLapsAndFinishesPastIt) {
    PossessionScenarioLooks looks;
    auto mob = MakeMob<Battle::MobFloaterCharacterBody>("Floater", {-5, 2, 3}, 15.3f, true, looks);
    mob.character->SetState(CharacterStateType::Default);
    auto* timer = mob.character->PossessionTimer();
    std::vector<float> elapsed;
    int finished = 0;
    float elapsedAtFinish = -1.0f;
    auto onElapsed = timer->OnElapsedPossessionTimeChanged().Subscribe([&](float v) { elapsed.push_back(v); });
    auto onFinished = timer->OnFinished().Subscribe([&](auto) {
        ++finished;
        // Read inside the callback to capture the value at the moment of finishing, before further
        // frames can change it.
        elapsedAtFinish = timer->ElapsedPossessionTime();
    });

    for (float seconds : {4.0f, 5.0f, 6.0f}) {
        Possess(mob);
        EXPECT_FALSE(looks.normal->activeSelf());
        EXPECT_TRUE(looks.possessed->activeSelf());
        RunSeconds(seconds);
        // Put back by hand: only the last release lets the mob go for good.
        mob.character->SetPossessed(false);
        killer.character->SetState(CharacterStateType::ReleasePossession);
        // Slightly longer than the one-second release, so the killer is back in Default before the
        // next round starts.
        RunSeconds(1.1f);
        ASSERT_EQ(StateOf(killer), CharacterStateType::Default);
    }
    ASSERT_EQ(timer->LapTimes().size(), 3u);
    // The tolerance of 0.05 seconds is three frames, one for each lap.
    EXPECT_NEAR(timer->ElapsedPossessionTime(), 15.0f, 0.05f);
    EXPECT_EQ(finished, 0);

    Possess(mob);
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 120));
    EXPECT_GT(elapsedAtFinish, 15.3f);
    // Keeps the index below within range: size() - 2 on a shorter vector would wrap round to a
    // huge number.
    ASSERT_GE(elapsed.size(), 2u);
    EXPECT_LE(elapsed[elapsed.size() - 2], 15.3f) << "finished on the first step past the budget";
    EXPECT_FALSE(timer->IsRestTime());

    // The host takes the mob out: it is released, and goes with the release.
    Release(mob);
    EXPECT_EQ(StateOf(mob), CharacterStateType::Despawn);
    EXPECT_TRUE(looks.normal->activeSelf());
    RunSeconds(1.1f);
    EXPECT_EQ(StateOf(killer), CharacterStateType::Default);
    EXPECT_EQ(finished, 1);
}

// The two timelines differ in length so that the reasons for leaving can be told apart: the
// killer's lasts 0.5 seconds and the immortal killer's 1.0.
TEST_F(PossessionScenarioTest, ATransformedKillerWaitsForTheHostAndThenPossessesTheImmortalKiller) {
    killerBody->transformationTimeline = ScenarioTimeline(killerBody->transform(), 0.5);
    auto immortal = Make<Battle::ImmortalKillerCharacterBody>(
        "Immortal", Role::ImmortalKiller, {3, 1, 3},
        [](Battle::ImmortalKillerCharacterBody& body) {
            body.navMeshAgentTypeName = "Humanoid";
            body.cameraFollowTargetTransform = GameObject::Create("ImmortalCamera", body.transform())->transform();
            body.transformationTimeline = ScenarioTimeline(body.transform(), 1.0);
            body.releaseTransformationTimeline = ScenarioTimeline(body.transform(), 0.5);
        },
        [](Battle::CharacterInitializationParameter& p) { p.DespawnOnReleasePossession = true; });

    // The host puts both into the transformation.
    killer.character->SetState(CharacterStateType::KillerTransformation);
    immortal.character->SetState(CharacterStateType::KillerTransformation);
    RunSeconds(0.8f);
    // At 0.8 seconds the killer's own timeline is over, yet it stays in the state, while the
    // immortal killer's is still playing. At 1.2 seconds the second one has ended too and that
    // character returns to Default.
    EXPECT_EQ(StateOf(killer), CharacterStateType::KillerTransformation);
    EXPECT_EQ(StateOf(immortal), CharacterStateType::KillerTransformation);
    RunSeconds(0.4f);
    EXPECT_EQ(StateOf(immortal), CharacterStateType::Default) << "the new character leaves by itself";
    RunSeconds(2.0f);
    EXPECT_EQ(StateOf(killer), CharacterStateType::KillerTransformation) << "the killer waits for the host";

    // After the transformation time the host moves the killer into the immortal killer.
    killer.character->SetPossessionTarget(immortal.character);
    // There is no catch this time: the killer goes from KillerTransformation directly to
    // Possessing, and still follows its target.
    killer.character->SetState(CharacterStateType::Possessing);
    immortal.object->transform()->SetPosition({-2, 1, 5});
    RunSeconds(0.1f);
    EXPECT_EQ(killer.object->transform()->position(), Vector3(-2, 1, 5));
    EXPECT_FALSE(immortal.character->PossessionTimer()->IsLapOpen()) << "no budget but a mob's";

    // The release: the immortal killer plays its release and goes, the killer comes back.
    killer.character->SetState(CharacterStateType::ReleasePossession);
    immortal.character->SetState(CharacterStateType::ReleasePossession);
    // The immortal killer's release timeline lasts 0.5 seconds, so it is still playing at 0.3 and
    // over at 0.7, when the character despawns. The killer needs its full one-second release and
    // is checked at 1.2.
    RunSeconds(0.3f);
    EXPECT_EQ(StateOf(immortal), CharacterStateType::ReleasePossession);
    RunSeconds(0.4f);
    EXPECT_EQ(StateOf(immortal), CharacterStateType::Despawn);
    RunSeconds(0.5f);
    EXPECT_EQ(StateOf(killer), CharacterStateType::Default);
    // The timer exists but is not activated for this role, so a complete possession leaves no lap
    // behind.
    EXPECT_TRUE(immortal.character->PossessionTimer()->LapTimes().empty());
}

}  // namespace
}  // namespace Orvik::Testing
