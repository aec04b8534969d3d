/*
 * Plays the game's own bodies through on its own stages, once per stage address. The list of
 * bodies is worked out from the master data records and split between two stages; a test run keeps
 * the bodies whose stage equals its parameter. For each of these, Place builds a character with
 * the body on it and a driver that reads an input record, ExpectParts compares the authored parts,
 * and Play sets the stick, calls actions and waits in frames for animator states. Placed is the
 * state these helpers share, and the steps within a kind's play depend on what the earlier steps
 * leave.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/SceneManager.h"
#include "platform/timeline/PlayableDirector.h"
#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/CharacterFaceControl.h"
#include "src/battle/body/Footprinter.h"
#include "src/battle/body/FourFootedAnimalMovementVoiceController.h"
#include "src/battle/body/ImmortalKillerCharacterBody.h"
#include "src/battle/body/KillerCharacterAnimationController.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/body/MobFloaterCharacterBody.h"
#include "src/battle/body/MobRunnerCharacterBody.h"
#include "src/battle/body/PossessionableCharacterAnimationController.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/body/SurvivorTimeline.h"
#include "src/battle/body/VisualEffectLocator.h"
#include "src/battle/body/WeaponConstraint.h"
#include "src/network/BodyTemplates.h"
#include "src/network/CharacterBodyTemplate.h"
#include "src/network/StageNavigation.h"
#include "src/network/StageObjectMarker.h"
#include "src/network/StageScenes.h"
#include "src/sound/AbstractMobSoundPlayer.h"
#include "src/sound/CharacterSoundPlayer.h"
#include "src/sound/FourFootedAnimalSoundPlayer.h"
#include "src/sound/FourFootedAnimalSoundSource.h"
#include "src/sound/FootstepSoundSource.h"
#include "src/sound/KillerSoundPlayer.h"
#include "src/sound/KillerSoundSource.h"
#include "src/sound/SoundSource.h"
#include "tests/battle/body/BodyTestStage.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::AbstractCharacterBody;
using Battle::CharacterMovement;
using MasterData::InGameCharacterRole;
using Network::BodyKind;
using Platform::Math::Vector3;

// One shipped body: its address, the kind it must be, and the stage it is tried on.
struct ShippedBody {
    std::string address;
    BodyKind kind;
    std::string stage;
};

// Parses one record file whole. A file that can't be opened gives the parser no input, which makes
// nlohmann::json throw, so a bad record ends the test with an error instead of dropping a body
// from the list.
nlohmann::json ShippedBodyRecord(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Every body the master data names (characters, skins, the immortal killer, mobs), once each, taken
// in turn to the two shipped stages.
std::vector<ShippedBody> ShippedBodiesOfMasterData() {
    const auto root = std::filesystem::path(ORVIK_SOURCE_DIR) / "assets";
    // Keyed by address, so skins that share a body give one entry, and sorted, so the list doesn't
    // follow the unspecified order of directory_iterator. A later assignment to the same address
    // replaces the kind set before it.
    std::map<std::string, BodyKind> kinds;
    std::map<std::string, std::string> roles;
    for (const auto& entry : std::filesystem::directory_iterator(root / "MasterData/Character")) {
        auto record = ShippedBodyRecord(entry.path());
        roles["MasterData/Character/" + entry.path().filename().string()] = record["role"];
        kinds[record["bodyTemplateAsset"]] = record["role"] == "Killer" ? BodyKind::Killer : BodyKind::Survivor;
    }
    for (const auto& entry : std::filesystem::directory_iterator(root / "MasterData/Skin")) {
        auto record = ShippedBodyRecord(entry.path());
        // A skin has no role of its own here and takes its character's. roles.at throws when the
        // skin names a character with no record, which is why the character loop has to come
        // first.
        kinds[record["bodyTemplateAsset"]] = roles.at(record["characterMasterData"]) == "Killer" ? BodyKind::Killer : BodyKind::Survivor;
        if (record.contains("immortalKillerBodyTemplateAsset")) kinds[record["immortalKillerBodyTemplateAsset"]] = BodyKind::ImmortalKiller;
    }
    for (const auto& entry : std::filesystem::directory_iterator(root / "MasterData/ImmortalKiller"))
        kinds[ShippedBodyRecord(entry.path())["bodyTemplateAsset"]] = BodyKind::ImmortalKiller;
    for (const auto& entry : std::filesystem::directory_iterator(root / "MasterData/Mob")) {
        auto record = ShippedBodyRecord(entry.path());
        // The walking kind is the default for mobs; one address alone is listed as floating.
        // Another floating mob has to be named here too, or ExpectParts would cast its body to the
        // runner type and throw.
        kinds[record["bodyTemplateAsset"]] = record["bodyTemplateAsset"] == "Assets/Orvik/Mobs/Byakko/Body" ? BodyKind::FloatingMob
                                                                                                         : BodyKind::WalkingMob;
    }
    std::vector<ShippedBody> bodies;
    const char* stages[] = {"Assets/Orvik/Scenes/Stages/AbandonedVillage", "Assets/Orvik/Scenes/Stages/OldSchool"};
    // The size before the push picks the stage, so addresses alternate in sorted order: the first
    // (0 % 2) goes to AbandonedVillage, the second (1 % 2) to OldSchool, the third to
    // AbandonedVillage again. A new address shifts the stage of those sorted after it.
    for (const auto& [address, kind] : kinds) bodies.push_back({address, kind, stages[bodies.size() % 2]});
    return bodies;
}

InGameCharacterRole RoleOf(BodyKind kind) {
    switch (kind) {
        case BodyKind::Survivor: return InGameCharacterRole::Survivor;
        case BodyKind::Killer: return InGameCharacterRole::Killer;
        case BodyKind::ImmortalKiller: return InGameCharacterRole::ImmortalKiller;
        default: return InGameCharacterRole::Mob;
    }
}

// A shipped body under a character on a shipped stage, moved each fixed step from its input record.
class ShippedBodyStageTest : public EngineFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes what draws from this generator repeat from run to run.
        Platform::Math::Random::InitState(66);
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = Platform::Resources::Resources::Root();
        Platform::Assets::Addressables::Configure(settings);
        Network::BodyTemplates::Register();
        Network::StageNavigation::RegisterAgentTypes();
        Network::StageScenes::Register();
        Battle::BodyKindBuilders::Install();
        // The loaders and builders above are in place before the stage loads. A failed load is a
        // fatal failure in SetUp, after which googletest skips the test body and still calls
        // TearDown.
        auto op = Platform::Scenes::SceneManager::LoadSceneAsync(GetParam(), {Platform::Scenes::LoadSceneMode::Additive});
        ASSERT_NE(Await(op->GetTask()), nullptr);
        RunFrames(2);
    }
    void TearDown() override {
        // Registrations are undone in reverse order before the base fixture is torn down; the
        // asset settings go back to defaults last, after it.
        Battle::BodyKindBuilders::Uninstall();
        Network::StageScenes::Unregister();
        Network::BodyTemplates::Unregister();
        EngineFixture::TearDown();
        Platform::Assets::Addressables::Configure({});
    }

    // The stage's spawn point for the role (the killer's for killers, else the survivors').
    Vector3 SpawnFor(InGameCharacterRole role) const {
        const std::string wanted = role == InGameCharacterRole::Survivor ? "Survivor" : "Killer";
        // The first marker in the engine's object order wins if several match. The 0.1 added to y
        // starts the character slightly above the marker, and a stage without a matching marker
        // gives the fixed point below.
        for (auto* go : engine->AllGameObjects())
            if (auto* marker = go->GetComponent<Network::StageObjectMarker>(); marker && marker->Kind() == "SpawnPoint")
                if (marker->Fields().String("targetRole") == wanted) return go->transform()->position() + Vector3{0, 0.1f, 0};
        return {0, 1, 0};
    }

    struct Placed {
        BodyStageCharacterObject c;
        AbstractCharacterBody* body = nullptr;
        Platform::Animation::Animator* animator = nullptr;
        // The driver holds a raw pointer to this record, so a Placed has to live until the
        // character object is gone and no more frames run for it.
        std::unique_ptr<Battle::InGameCharacterInput> input;
        BodyTestDriver* driver = nullptr;
    };

    // Builds the character at its role's spawn point, hangs the body under it, loads it and only
    // then adds the driver, so no input moves a half-loaded body. Without an AbstractCharacterBody
    // on the object it returns early with body, animator, input and driver null, and the test
    // stops on the null body.
    std::unique_ptr<Placed> Place(const ShippedBody& shipped) {
        auto placed = std::make_unique<Placed>();
        const auto role = RoleOf(shipped.kind);
        placed->c = MakeBodyStageCharacterObject("Shipped", SpawnFor(role), role);
        auto made = Platform::Assets::TemplateRegistry::Find(shipped.address)();
        auto* object = Platform::Core::Instantiate(made.get(), placed->c.object->transform());
        placed->body = object->GetComponent<AbstractCharacterBody>();
        if (!placed->body) return placed;
        placed->c.composition->SetBody(placed->body);
        Await(placed->c.composition->LoadBody({}));
        placed->animator = object->GetComponentInChildren<Platform::Animation::Animator>();
        placed->input = std::make_unique<Battle::InGameCharacterInput>(placed->c.character);
        placed->driver = placed->c.object->AddComponent<BodyTestDriver>();
        placed->driver->body = placed->body;
        placed->driver->input = placed->input.get();
        RunFrames(3);
        return placed;
    }

    // The stick values stay in the record after the call, so the character goes on moving through
    // later waits until another Stick call changes them. A y of 0 is how the tests stop it.
    void Stick(Placed& p, float y, CharacterMovement mode) {
        p.input->LStickX = 0;
        p.input->LStickY = y;
        p.body->SetMovement(mode);
    }
    // Whether the model's animator comes to play `state` on its base layer within `frames`.
    // A mob's active look has an animator of its own.
    static Platform::Animation::Animator* ActiveAnimator(const Placed& p) {
        // The cast fails for a controller that doesn't front two looks, and the animator found by
        // Place is used. For a fronting controller with no current look the result is null, which
        // Plays counts as not playing yet.
        if (auto* front = dynamic_cast<Battle::PossessionableCharacterAnimationController*>(p.body->CharacterAnimationController()))
            return front->Current() ? front->Current()->animator : nullptr;
        return p.animator;
    }
    // The animator is looked up again on each check, so a look that changes during the wait is
    // followed. A state already playing satisfies it too, so a step that expects the same state
    // twice must leave it in between. The default of 90 frames is 1.5 s at 60 frames a second.
    bool Plays(const Placed& p, const char* state, int frames = 90) {
        return RunUntil([&] {
            auto* animator = ActiveAnimator(p);
            return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
        }, frames);
    }
    // Reads only a flag and can't tell which action ended, so callers first see the action's state
    // with Plays.
    bool ActionEnds(const Placed& p, int frames = 240) {
        return RunUntil([&] { return p.body->IsCurrentActionEnd(); }, frames);
    }
    // Straight-line distance over the ground between the first and last position, with height
    // dropped so that falling or hovering doesn't count. A move from (0, 1, 0) to (3, 5, 4) gives
    // 5. It relies on the stick set before the call.
    float Travel(Placed& p, int frames) {
        const auto from = p.c.object->transform()->position();
        RunFrames(frames);
        auto gap = p.c.object->transform()->position() - from;
        gap.y = 0;
        return gap.magnitude();
    }
    bool RunUntilDone(const Platform::Async::Task<>& task, int frames) {
        return RunUntil([&] { return task.IsCompleted(); }, frames);
    }
    static std::string CueOf(const Platform::Core::Ref<Sound::SoundSource>& source) {
        // A null source or null sound data skips the read, so a missing cue shows up as a failed
        // comparison in the caller and not as a null dereference.
        auto* s = source.get();
        return s && s->soundMasterData ? s->soundMasterData->AcbAssetReference() + "#" + s->soundMasterData->CueName() : "";
    }

    // The parts every body of a kind carries, with their authored data.
    void ExpectParts(const ShippedBody& shipped, AbstractCharacterBody& body) {
        auto* material = body.CharacterBodyMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_FALSE(material->Renderers().empty());
        ASSERT_NE(body.VfxLocator(), nullptr);
        EXPECT_NE(body.VfxLocator()->centerNode.get(), nullptr);
        EXPECT_NE(body.VfxLocator()->headNode.get(), nullptr);
        EXPECT_GT(body.EffectScale().x, 0.0f);
        const bool humanoid = shipped.kind == BodyKind::Survivor || shipped.kind == BodyKind::Killer ||
                              shipped.kind == BodyKind::ImmortalKiller;
        auto* face = material->characterFaceControl.get();
        // Comparing both truth values checks two directions: a humanoid without a face fails, and
        // so does a mob with one.
        EXPECT_EQ(face != nullptr, humanoid) << "a face on the characters only";
        if (face) {
            EXPECT_TRUE(face->execute);
            EXPECT_TRUE(face->eyeBlinkOn);
        }
        switch (shipped.kind) {
            case BodyKind::Survivor: {
                // A cast to a reference throws std::bad_cast on a mismatch, so each case also
                // proves that the template carries the body class its kind in the master data
                // calls for.
                auto& survivor = dynamic_cast<Battle::SurvivorCharacterBody&>(body);
                EXPECT_NE(survivor.footprinter.get(), nullptr);
                ASSERT_NE(survivor.weaponConstraint.get(), nullptr);
                EXPECT_NE(survivor.weaponConstraint->WMain1(), nullptr);
                EXPECT_NE(survivor.weaponConstraint->WMain2(), nullptr);
                auto* timeline = survivor.SurvivorTimeline();
                ASSERT_NE(timeline, nullptr);
                for (auto* director : {timeline->mimicPossessionTimeline.get(), timeline->releasePossessionTimeline.get(),
                                       timeline->offensiveTimeline.get(), timeline->activeSkillTimeline.get()}) {
                    ASSERT_NE(director, nullptr);
                    EXPECT_GT(director->duration(), 0.0);
                }
                auto* sound = survivor.characterSoundPlayer.get();
                ASSERT_NE(sound, nullptr);
                auto* steps = sound->footStepSource.get();
                ASSERT_NE(steps, nullptr);
                const std::string sheet = "Assets/Orvik/Sound/CueSheets/Footsteps#SE_Footstep_";
                EXPECT_EQ(CueOf(steps->run), sheet + "Run");
                EXPECT_EQ(CueOf(steps->walk), sheet + "Walk");
                EXPECT_EQ(CueOf(steps->stealth), sheet + "Stealth");
                EXPECT_EQ(CueOf(steps->crawl), sheet + "Crawl");
                EXPECT_EQ(CueOf(steps->jump), sheet + "Jump");
                EXPECT_EQ(CueOf(steps->land), sheet + "Land");
                EXPECT_EQ(CueOf(steps->squat), sheet + "Squat");
                // Seven is the number of cues compared above, so a source added to the list later
                // fails here until it gets a comparison of its own.
                EXPECT_EQ(steps->Sources().size(), 7u);
                break;
            }
            case BodyKind::Killer: {
                auto& killer = dynamic_cast<Battle::KillerCharacterBody&>(body);
                ASSERT_NE(killer.transformationTimeline.get(), nullptr);
                // Play's wait of 60 * 3 + 30 frames is built on this length and has to change with
                // it.
                EXPECT_DOUBLE_EQ(killer.transformationTimeline->duration(), 3.0);
                auto* sound = killer.killerSoundPlayer.get();
                ASSERT_NE(sound, nullptr);
                auto* source = sound->killerSoundSource.get();
                ASSERT_NE(source, nullptr);
                EXPECT_EQ(CueOf(source->move), "Assets/Orvik/Sound/CueSheets/Killer#SE_Killer_Move");
                EXPECT_EQ(CueOf(source->copyMimicTarget), "Assets/Orvik/Sound/CueSheets/Killer#SE_Killer_CopyMimicTarget");
                EXPECT_EQ(CueOf(source->releasePossession), "Assets/Orvik/Sound/CueSheets/Killer#SE_Killer_ReleasePossession");
                break;
            }
            case BodyKind::ImmortalKiller: {
                auto& immortal = dynamic_cast<Battle::ImmortalKillerCharacterBody&>(body);
                EXPECT_FLOAT_EQ(immortal.TransformationTime(), 3.0f);
                EXPECT_NE(immortal.releaseTransformationTimeline.get(), nullptr);
                EXPECT_NE(immortal.activeSkillTimeline.get(), nullptr);
                break;
            }
            case BodyKind::WalkingMob: {
                auto& mob = dynamic_cast<Battle::MobRunnerCharacterBody&>(body);
                ASSERT_NE(mob.normalMesh.get(), nullptr);
                ASSERT_NE(mob.possessedMesh.get(), nullptr);
                EXPECT_EQ(mob.MobSoundPlayers().size(), 2u) << "a sound player on each look";
                auto* player = mob.normalMesh->GetComponent<Sound::FourFootedAnimalSoundPlayer>();
                ASSERT_NE(player, nullptr);
                auto* source = player->animalSoundSource.get();
                ASSERT_NE(source, nullptr);
                ASSERT_EQ(source->walks.size(), 3u);
                EXPECT_EQ(CueOf(source->walks[0]), "Assets/Orvik/Sound/CueSheets/Mob#SE_Mob_Walk_01");
                EXPECT_EQ(CueOf(source->runs[2]), "Assets/Orvik/Sound/CueSheets/Mob#SE_Mob_Run_03");
                EXPECT_EQ(CueOf(source->voiceDead), "Assets/Orvik/Sound/CueSheets/Mob#VO_Mob_Dead");
                EXPECT_NE(mob.normalMesh->GetComponent<Battle::FourFootedAnimalMovementVoiceController>(), nullptr);
                break;
            }
            case BodyKind::FloatingMob: {
                auto& mob = dynamic_cast<Battle::MobFloaterCharacterBody&>(body);
                ASSERT_NE(mob.normalMesh.get(), nullptr);
                ASSERT_NE(mob.possessedMesh.get(), nullptr);
                for (auto* look : {mob.normalMesh.get(), mob.possessedMesh.get()})
                    EXPECT_NE(look->GetComponent<Sound::AbstractMobSoundPlayer>(), nullptr) << "a sound player on each look";
                break;
            }
        }
    }

    // What the role can do, each step reaching the states its controller names.
    void Play(const ShippedBody& shipped, Placed& p) {
        // The steps run in a fixed order on one live body: stick, movement mode and look carry
        // over from one to the next, so a moved or removed step changes what the following ones
        // start from.
        auto& body = *p.body;
        switch (shipped.kind) {
            case BodyKind::Survivor: {
                auto& survivor = dynamic_cast<Battle::SurvivorCharacterBody&>(body);
                EXPECT_TRUE(Plays(p, "Idle"));
                // A light push walks (below 5 km/h), sneaking sneaks.
                Stick(p, 0.2f, CharacterMovement::Walk);
                EXPECT_TRUE(Plays(p, "Walk"));
                EXPECT_GT(Travel(p, 60), 0.3f) << "walks";
                Stick(p, 1, CharacterMovement::Sneak);
                EXPECT_TRUE(Plays(p, "SneakWalk"));
                Stick(p, 1, CharacterMovement::Run);
                EXPECT_TRUE(Plays(p, "Run"));
                // At 5 km/h, the top of the walk, 60 frames cover about 1.4 m, so with one unit as
                // a metre more than 2.0 can't be a walk.
                EXPECT_GT(Travel(p, 60), 2.0f) << "runs";
                EXPECT_FALSE(survivor.footprinter->ActiveFootprints().empty()) << "a running survivor leaves footprints";
                // Downed: the fall plays and ends, so that the dying state goes on. As in that
                // state, the body is not moved until the fall has ended.
                Stick(p, 0, CharacterMovement::Dying);
                p.driver->moving = false;
                survivor.Dying();
                // The state is seen first and the end asked second: the end flag alone could still
                // belong to what ran before the fall.
                EXPECT_TRUE(Plays(p, "Falldown"));
                EXPECT_TRUE(ActionEnds(p)) << "the fall never ends: a downed survivor would freeze";
                p.driver->moving = true;
                EXPECT_TRUE(Plays(p, "DyingIdle"));
                Stick(p, 1, CharacterMovement::Dying);
                EXPECT_TRUE(Plays(p, "DyingWalk"));
                EXPECT_GT(Travel(p, 60), 0.05f) << "crawls";
                // Revived: it gets up, unmoved until the get-up has ended (as the default state
                // waits for it), and stands.
                Stick(p, 0, CharacterMovement::Dying);
                p.driver->moving = false;
                survivor.GetUp();
                EXPECT_TRUE(Plays(p, "Getup"));
                // The fall already brought IsCurrentActionEnd to true once, so the get-up must be
                // seen playing, and one more frame run, before the flag is asked about it.
                RunFrames(1);
                EXPECT_TRUE(ActionEnds(p)) << "the get-up never ends: a revived survivor would freeze";
                p.driver->moving = true;
                Stick(p, 0, CharacterMovement::Run);
                EXPECT_TRUE(Plays(p, "Idle"));
                // Aimed, it holds the aimed pose.
                survivor.EnableAimIK();
                EXPECT_TRUE(Plays(p, "AimIdle"));
                survivor.DisableAimIK();
                // Dies: downed for good.
                Stick(p, 0, CharacterMovement::Dying);
                p.driver->moving = false;
                survivor.Dying();
                EXPECT_TRUE(Plays(p, "Falldown"));
                EXPECT_TRUE(ActionEnds(p));
                break;
            }
            case BodyKind::Killer: {
                auto& killer = dynamic_cast<Battle::KillerCharacterBody&>(body);
                EXPECT_TRUE(Plays(p, "Idle"));
                Stick(p, 1, CharacterMovement::Walk);
                EXPECT_TRUE(Plays(p, "FloatF"));
                EXPECT_GT(Travel(p, 60), 0.5f) << "flies";
                Stick(p, 0, CharacterMovement::Walk);
                EXPECT_TRUE(Plays(p, "Idle"));
                // The catch and the possession, aimed at the killer itself.
                Platform::Async::CancellationTokenSource cancel;
                auto possession = killer.PlayPossessionAnimation(nullptr, cancel.Token());
                EXPECT_TRUE(Plays(p, "Catch"));
                // Reached through the catch, so it gets 240 frames, 4 s, where other states get
                // 90.
                EXPECT_TRUE(Plays(p, "Possession", 240));
                EXPECT_TRUE(RunUntilDone(possession, 600));
                Await(killer.ResetPossessionAnimation(cancel.Token()), 600);
                auto transformation = killer.PlayKillerTransformationAnimation(cancel.Token());
                // 3 s at 60 frames a second is 180 frames, and 30 more leave half a second of
                // slack, 210 in all. The wait is an upper limit; the exact length is compared in
                // ExpectParts.
                EXPECT_TRUE(RunUntilDone(transformation, 60 * 3 + 30)) << "the transformation lasts its 3 s";
                killer.KillerAnimationController()->Psychology();
                EXPECT_TRUE(Plays(p, "Psychology"));
                // A killer is never downed: its going down plays nothing; its skill does.
                killer.Skill();
                EXPECT_TRUE(Plays(p, "Skill"));
                break;
            }
            case BodyKind::ImmortalKiller: {
                auto& immortal = dynamic_cast<Battle::ImmortalKillerCharacterBody&>(body);
                EXPECT_TRUE(Plays(p, "Idle"));
                Stick(p, 1, CharacterMovement::Walk);
                EXPECT_TRUE(Plays(p, "Run")) << "from 3 km/h it runs";
                EXPECT_GT(Travel(p, 60), 0.5f) << "flies";
                Stick(p, 0, CharacterMovement::Walk);
                EXPECT_TRUE(Plays(p, "Idle"));
                immortal.Melee(0);
                EXPECT_TRUE(Plays(p, "Melee"));
                immortal.MeleeEnd();
                immortal.Stun();
                EXPECT_TRUE(Plays(p, "Stun"));
                // Ended so that the Stun expected after Dying() below is a new one and not this
                // one still playing.
                immortal.StunEnd();
                Platform::Async::CancellationTokenSource cancel;
                auto transformation = immortal.PlayImmortalKillerTransformationAnimation(cancel.Token());
                EXPECT_TRUE(RunUntilDone(transformation, 60 * 3 + 30));
                immortal.Dying();
                EXPECT_TRUE(Plays(p, "Stun")) << "going down plays the stun";
                break;
            }
            case BodyKind::WalkingMob: {
                auto& mob = dynamic_cast<Battle::MobRunnerCharacterBody&>(body);
                EXPECT_TRUE(Plays(p, "Idle"));
                Stick(p, 1, CharacterMovement::Run);
                EXPECT_TRUE(Plays(p, "Run"));
                EXPECT_GT(Travel(p, 60), 1.0f) << "walks";
                Stick(p, 0, CharacterMovement::Walk);
                mob.Melee(0);
                EXPECT_TRUE(Plays(p, "Melee1"));
                mob.MeleeEnd();
                // Possessed, the other look shows and its controller plays.
                mob.SetPossessionLook();
                RunFrames(2);
                EXPECT_TRUE(mob.possessedMesh->activeSelf());
                EXPECT_FALSE(mob.normalMesh->activeSelf());
                // One controller fronts both looks, so this pointer stays usable after the look
                // changes back; only what Current() returns moves between possession and normal.
                auto* front = dynamic_cast<Battle::PossessionableCharacterAnimationController*>(mob.CharacterAnimationController());
                ASSERT_NE(front, nullptr);
                EXPECT_EQ(front->Current(), front->possession);
                EXPECT_NE(front->possession->animator, front->normal->animator) << "one animator a look";
                Stick(p, 1, CharacterMovement::Run);
                // Plays now watches the possessed look's animator through ActiveAnimator. With
                // p.animator, found once by Place, a switch of look would go unseen.
                EXPECT_TRUE(Plays(p, "Run"));
                Stick(p, 0, CharacterMovement::Walk);
                mob.ResetPossessionLook();
                RunFrames(2);
                EXPECT_TRUE(mob.normalMesh->activeSelf());
                EXPECT_EQ(front->Current(), front->normal);
                Stick(p, 0, CharacterMovement::Dying);
                mob.Dying();
                EXPECT_TRUE(Plays(p, "DyingIdle"));
                break;
            }
            case BodyKind::FloatingMob: {
                auto& mob = dynamic_cast<Battle::MobFloaterCharacterBody&>(body);
                EXPECT_TRUE(Plays(p, "Idle"));
                Stick(p, 1, CharacterMovement::Walk);
                EXPECT_TRUE(Plays(p, "FloatF"));
                EXPECT_GT(Travel(p, 60), 0.5f) << "flies";
                Stick(p, 0, CharacterMovement::Walk);
                mob.SetPossessionLook();
                RunFrames(2);
                EXPECT_TRUE(mob.possessedMesh->activeSelf());
                EXPECT_FALSE(mob.normalMesh->activeSelf());
                mob.ResetPossessionLook();
                RunFrames(2);
                EXPECT_TRUE(mob.normalMesh->activeSelf());
                mob.Dying();
                EXPECT_TRUE(Plays(p, "Dying"));
                break;
            }
        }
    }
};

// Every shipped character, skin, immortal killer and mob on a shipped stage with its shipped body:
// it carries its kind's parts, moves, and plays through what its role can do (a survivor is downed,
// crawls, gets up and goes down for good; killers and mobs are never downed).
TEST_P(ShippedBodyStageTest, EveryShippedBodyPlaysWhatItsRoleCanDo) {
    int tried = 0;
    for (const auto& shipped : ShippedBodiesOfMasterData()) {
        // A body given to the other stage is skipped here and tried under that stage's parameter.
        // The left side is a std::string, so text is compared and not pointers.
        if (shipped.stage != GetParam()) continue;
        SCOPED_TRACE(shipped.address);
        ++tried;
        auto placed = Place(shipped);
        ASSERT_NE(placed->body, nullptr);
        ASSERT_NE(placed->animator, nullptr);
        ExpectParts(shipped, *placed->body);
        Play(shipped, *placed);
        // The body is removed before the next one, which may share its spawn point, is placed.
        // placed still holds the input record during these two frames, while the driver may read
        // it.
        Platform::Core::Object::Destroy(placed->c.object);
        RunFrames(2);
    }
    // Keeps the test from passing on an empty list, for example when a parameter no longer matches
    // an entry of stages.
    EXPECT_GT(tried, 0);
}

// googletest allows only letters, digits and underscores in these names, so the part after the
// last '/' is used: the address ending in Stages/OldSchool becomes OldSchool. The addresses must
// match those in ShippedBodiesOfMasterData.
INSTANTIATE_TEST_SUITE_P(Stages, ShippedBodyStageTest,
                         ::testing::Values("Assets/Orvik/Scenes/Stages/AbandonedVillage", "Assets/Orvik/Scenes/Stages/OldSchool"),
                         [](const auto& info) { return std::string(info.param).substr(std::string(info.param).rfind('/') + 1); });

}  // namespace
}  // namespace Orvik::Testing
