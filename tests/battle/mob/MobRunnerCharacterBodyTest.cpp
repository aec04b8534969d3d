/*
 * Checks how a mob's body switches between its normal and possessed looks and sends actions,
 * velocity, aiming and ground material to them. SetUp installs a setting and an effect template
 * and collects logged errors; each case then gets a mob from MobStageFixture, drives it through
 * the body or the character, and reads the looks' controllers, meshes and sound players. Most
 * cases run a few frames first so that the shown controller has begun to idle. Actions are
 * expected on the shown look alone, while the ground material goes to both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "src/battle/body/VisualEffectLocator.h"
#include "src/battle/character/ICharacterCommandContext.h"
#include "src/battle/character/PhysicsAttributeType.h"
#include "src/settings/GameSetting.h"
#include "tests/battle/mob/MobTestStage.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterMovement;
using Sound::CharacterSoundMaterialType;

constexpr const char* kMobBodyCompleteAddress = "MobBodyTest/Complete";
// One kilometre per hour in metres per second, 1 / 3.6.
constexpr float kMobBodyKmh = 0.2777778f;

// The grounded body idles every frame, with the variation now and then.
bool MobBodyIdles(const Battle::RunnerAnimationController& controller) {
    // Searching backwards from position 0 can match only at the start, so "Idle" and
    // "IdleVariation" pass, while "DyingIdle" and an empty id do not.
    return controller.CurrentActionId().rfind("Idle", 0) == 0;
}

// Marks instances of the possession-complete effect as they wake.
class MobBodyEffectMarker : public Platform::Core::Behaviour {
public:
    // Shared by the whole test program and filled with plain pointers that are not removed on
    // destruction, so it has to be cleared before each count.
    static inline std::vector<MobBodyEffectMarker*> awake;

protected:
    void Awake() override { awake.push_back(this); }
};

class MobRunnerBodyTest : public MobStageFixture {
protected:
    void SetUp() override {
        MobStageFixture::SetUp();
        MobBodyEffectMarker::awake.clear();
        // Installed before a mob is made: it names the effect to play on possession and maps Stone
        // ground to the Rock sound, which the ground material case relies on.
        GameSetting::SetInstance(GameSetting::FromJson(
            std::string(R"({"possession": {"completeVfx": ")") + kMobBodyCompleteAddress +
                R"("}, "characterSoundMaterialTypeMap": [{"key": "Stone", "value": "Rock"}]})",
            "GameSetting"));
        Platform::Assets::TemplateRegistry::Register(kMobBodyCompleteAddress, [] {
            auto effect = GameObject::CreateTemplate("CompleteFx");
            effect->AddComponent<MobBodyEffectMarker>();
            return effect;
        });
        // The callback captures this fixture, so it must be removed before the fixture goes away.
        sink = Platform::Core::Debug::AddSink([this](const Platform::Core::LogEntry& entry) {
            if (entry.type == Platform::Core::LogType::Error) errors.push_back(entry.message);
        });
    }
    void TearDown() override {
        // Removed first, so errors logged during the rest of the teardown are not collected. The
        // setting is cleared last and is still there while the base fixture tears down.
        Platform::Core::Debug::RemoveSink(sink);
        Platform::Assets::TemplateRegistry::Unregister(kMobBodyCompleteAddress);
        MobStageFixture::TearDown();
        GameSetting::SetInstance(nullptr);
    }

    int sink = 0;
    std::vector<std::string> errors;
};

TEST_F(MobRunnerBodyTest, AFreshMobShowsTheNormalLookAndReleasesOnlyItsPlayerOnce) {
    auto m = MakeMob({0, 0.1f, 0});
    EXPECT_TRUE(m.normal.mesh->activeInHierarchy());
    EXPECT_FALSE(m.possessed.mesh->activeSelf());
    EXPECT_EQ(m.front->Current(), m.normal.controller);
    EXPECT_EQ(m.body->ActiveRunnerAnimationController(), m.normal.controller);
    // The normal player has been told once by the time the mob is loaded; the possession case
    // counts on from this 1 and expects 2 after a release.
    EXPECT_EQ(m.normal.sound->releases, 1);
    EXPECT_EQ(m.possessed.sound->releases, 0);
    ASSERT_EQ(m.body->MobSoundPlayers().size(), 2u);
    EXPECT_EQ(m.body->MobSoundPlayers()[0].get(), m.normal.sound);
    EXPECT_EQ(m.body->MobSoundPlayers()[1].get(), m.possessed.sound);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MobRunnerBodyTest, PossessionPlaysTheCompleteEffectOnceAndSwapsLooksBothWays) {
    std::vector<MobTestCharacter> mobs;  // the drivers read their inputs until the test ends
    for (bool withLocator : {false, true}) {
        SCOPED_TRACE(withLocator ? "with a locator" : "without a locator");
        MobBodyEffectMarker::awake.clear();
        Battle::VisualEffectLocator* locator = nullptr;
        // Growing the vector may move the earlier mob, but m is bound afresh on each pass, and the
        // drivers point at inputs held by unique_ptr, whose addresses survive a move. The callback
        // runs while the body is still inactive, so the locator is in place before the body wakes.
        auto& m = mobs.emplace_back(MakeMob({withLocator ? 10.0f : 0.0f, 0.1f, 0}, true, [&](MobTestCharacter& mob) {
            if (!withLocator) return;
            auto* center = GameObject::Create("Center", mob.body->transform())->transform();
            center->SetLocalPosition({0, 1, 0});
            locator = mob.body->gameObject()->AddComponent<Battle::VisualEffectLocator>();
            locator->centerNode = center;
            mob.body->vfxLocator = locator;
        }));
        RunFrames(2);
        m.base.character->SetPossessed(true);
        // The effect has to exist as soon as SetPossessed returns, with no frame in between; the
        // assertion also guards the index below.
        ASSERT_EQ(MobBodyEffectMarker::awake.size(), 1u);
        auto* effect = MobBodyEffectMarker::awake[0]->transform();
        if (withLocator) {
            EXPECT_EQ(effect->parent(), nullptr) << "a free object at the centre";
            EXPECT_NEAR(Vector3::Distance(effect->position(), locator->Center()), 0.0f, 1e-4f);
        } else {
            EXPECT_EQ(effect->parent(), m.body->transform());
            EXPECT_NEAR(Vector3::Distance(effect->position(), m.body->transform()->position()), 0.0f, 1e-4f);
        }
        EXPECT_FALSE(m.normal.mesh->activeSelf());
        EXPECT_TRUE(m.possessed.mesh->activeInHierarchy());
        EXPECT_EQ(m.body->ActiveRunnerAnimationController(), m.possessed.controller);
        EXPECT_EQ(m.possessed.sound->releases, 0);

        m.base.character->SetPossessed(false);
        EXPECT_TRUE(m.normal.mesh->activeInHierarchy());
        EXPECT_FALSE(m.possessed.mesh->activeSelf());
        EXPECT_EQ(m.body->ActiveRunnerAnimationController(), m.normal.controller);
        EXPECT_EQ(m.normal.sound->releases, 2) << "the player shown after the swap";
        EXPECT_EQ(m.possessed.sound->releases, 0) << "the hidden one is not told";
        EXPECT_EQ(MobBodyEffectMarker::awake.size(), 1u) << "releasing plays no effect";
    }
}

TEST_F(MobRunnerBodyTest, ActionsAndVelocityGoToTheActiveLooksController) {
    auto m = MakeMob({0, 0.1f, 0});
    RunFrames(2);
    // Step 4 lies beyond the three melee actions and wraps round: 4 % 3 = 1 picks the second,
    // Melee2, just as step 0 picks Melee1.
    m.body->Melee(4);
    EXPECT_EQ(m.normal.controller->CurrentActionId(), "Melee2");
    m.body->MeleeEnd();
    EXPECT_TRUE(MobBodyIdles(*m.normal.controller));

    m.body->SetPossessionLook();
    // The possessed look was inactive until now, so its controller needs frames to begin idling
    // before an action can be told apart.
    RunFrames(2);
    ASSERT_TRUE(MobBodyIdles(*m.possessed.controller));
    m.body->Melee(0);
    EXPECT_EQ(m.possessed.controller->CurrentActionId(), "Melee1");
    m.body->MeleeEnd();
    m.body->Skill();
    EXPECT_EQ(m.possessed.controller->CurrentActionId(), "Skill");
    m.body->Pose();
    EXPECT_EQ(m.possessed.controller->CurrentActionId(), "Skill") << "a mob has no pose";
    // Skill is authored with priority 20 and DyingIdle with 0, so the priority is cleared before
    // the dying state is asked for.
    m.possessed.controller->ClearPriority();
    m.body->Dying();
    EXPECT_EQ(m.possessed.controller->CurrentActionId(), "DyingIdle");
    EXPECT_EQ(m.normal.controller->CurrentActionId(), "") << "the hidden look is left alone";

    // Only the horizontal part of the velocity sets the walk's playback.
    m.possessed.controller->Move(CharacterMovement::Walk, {0, 0, 0.5f}, false);
    // The horizontal length is sqrt(0.09 + 0.16) = 0.5, which gives an expected playback speed of
    // 0.5 / 0.8333 = 0.6. If the 9.0 of vertical speed were counted, the result would be near
    // 10.8.
    const Vector3 velocity{0.3f, 9.0f, 0.4f};
    m.body->SetVelocity(velocity);
    EXPECT_EQ(m.body->Velocity, velocity);
    auto* animator = m.possessed.mesh->GetComponent<Platform::Animation::Animator>();
    EXPECT_NEAR(animator->speed, 0.5f / (3 * kMobBodyKmh), 1e-4f);
}

TEST_F(MobRunnerBodyTest, TheAimPoseDropsFiveSecondsAfterTheLastFocusOrOnTakingAnItem) {
    auto m = MakeMob({0, 0.1f, 0});
    RunFrames(2);
    m.body->EnableAimIK();
    m.body->Focus();
    EXPECT_FLOAT_EQ(m.body->AimingTimer(), 5.0f);
    RunFrames(60 * 4);
    m.body->Focus();  // a later focus holds it again
    // Taking sixty frames as a second, this stops 290 frames after the second focus, just short of
    // the 300 that make five seconds, and 530 after the first. The pose would have dropped long
    // ago had the second focus not restarted the timer. The 30 frames allowed next reach 320, past
    // the limit.
    RunFrames(60 * 4 + 50);
    EXPECT_TRUE(m.normal.controller->AimIKEnabled());
    ASSERT_TRUE(RunUntil([&] { return !m.normal.controller->AimIKEnabled(); }, 30));
    EXPECT_FLOAT_EQ(m.body->AimingTimer(), 0.0f);

    m.body->EnableAimIK();
    // No focus is held here and no frame is run, so the drop must come from the call itself and
    // not from the timer.
    m.body->AttachMedicalKit();
    EXPECT_FALSE(m.normal.controller->AimIKEnabled());
}

// The aim-IK command waits for the aim solver of the look that is shown, so a possessable mob's
// solver is looked for behind its forwarding controller.
TEST_F(MobRunnerBodyTest, TheAimSolverIsThatOfTheActiveLook) {
    auto m = MakeMob({0, 0.1f, 0});
    RunFrames(2);
    auto* commands = static_cast<Battle::ICharacterCommandContext*>(m.base.character);
    EXPECT_TRUE(commands->BodyHasAimSolver());
    // Taking the solver from one look only makes the two differ, so the answer shows which of them
    // was asked.
    m.normal.controller->aimIK = nullptr;
    EXPECT_FALSE(commands->BodyHasAimSolver()) << "the normal look shows and has none";
    m.body->SetPossessionLook();
    EXPECT_TRUE(commands->BodyHasAimSolver()) << "the possessed look has one";
}

TEST_F(MobRunnerBodyTest, TheGroundMaterialReachesThePlayersOfBothLooks) {
    // The centre at -0.25 plus half the height of 0.5 puts the top face at y = 0, so the mob,
    // starting at 0.2, comes down onto the stone.
    auto* stone = BodyStageBox("Stone", {0, -0.25f, 20}, {10, 0.5f, 10});
    BodyStageAttribute(stone, Battle::PhysicsAttributeType::Stone);
    auto m = MakeMob({0, 0.2f, 20});
    Steps(m.base, 10);
    // Only the first and last values are compared, so repeated notices in between do not matter.
    // Rock is what the setting gives for Stone.
    for (auto* player : {m.normal.sound, m.possessed.sound}) {
        ASSERT_FALSE(player->materials.empty());
        EXPECT_EQ(player->materials.front(), CharacterSoundMaterialType::Dirt) << "the current value at attaching";
        EXPECT_EQ(player->materials.back(), CharacterSoundMaterialType::Rock);
    }
}

TEST_F(MobRunnerBodyTest, ACopiedBodyDrivesItsOwnLooks) {
    auto m = MakeMob({0, 0.1f, 0});
    auto* copy = Platform::Core::Instantiate(m.body->gameObject());
    auto* body = copy->GetComponent<Battle::MobRunnerCharacterBody>();
    ASSERT_NE(body, nullptr);
    auto* normal = copy->transform()->Find("NormalMesh");
    auto* possessed = copy->transform()->Find("PossessedMesh");
    ASSERT_TRUE(normal && possessed);
    // The references must lead to the copy's own children; if they still led to the original, the
    // swap below would change the original's look.
    EXPECT_EQ(body->normalMesh.get(), normal->gameObject());
    EXPECT_EQ(body->possessedMesh.get(), possessed->gameObject());
    auto* normalRunner = normal->gameObject()->GetComponent<Battle::RunnerAnimationController>();
    EXPECT_EQ(body->ActiveRunnerAnimationController(), normalRunner);
    ASSERT_EQ(body->MobSoundPlayers().size(), 2u);
    EXPECT_EQ(body->MobSoundPlayers()[0].get(), normal->gameObject()->GetComponent<MobTestSoundPlayer>());

    body->SetPossessionLook();
    EXPECT_TRUE(m.normal.mesh->activeSelf()) << "the original keeps its look";
    EXPECT_EQ(body->ActiveRunnerAnimationController(), possessed->gameObject()->GetComponent<Battle::RunnerAnimationController>());
}

TEST_F(MobRunnerBodyTest, WithoutAForwardingControllerTheBodyLogsAndSkipsTheAnimation) {
    // The missing controller is reported while the mob is being made, and exactly one error is
    // expected.
    auto m = MakeMob({0, 0.1f, 0}, false);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("possessionable animation controller"), std::string::npos);
    RunFrames(2);
    m.body->Melee(0);
    m.body->Dying();
    m.body->Focus();
    m.body->SetVelocity({1, 0, 0});
    // The look's own controller goes on idling by itself; the calls above have no forwarding
    // controller to reach it through, so neither the melee nor the dying state shows.
    EXPECT_TRUE(MobBodyIdles(*m.normal.controller));
    EXPECT_FLOAT_EQ(m.body->AimingTimer(), 0.0f);
    EXPECT_FALSE(m.body->ReadyToTriggerWeapon());
    m.body->SetPossessionLook();
    EXPECT_TRUE(m.possessed.mesh->activeSelf()) << "the meshes still swap";
}

}  // namespace
}  // namespace Orvik::Testing
