/*
 * Drives the survivor's animation controller and checks which action wins, how fast it plays and
 * which override set supplies the clips. The main fixture writes a small asset catalog to a
 * temporary folder, loads the base controller from it and authors the actions while the rig is
 * still inactive. A test may adjust fields at that point, then calls Wake or WakeAndLoad. Requests
 * such as Move or Shot show in CurrentActionId at once, while waits, fades, timed ends and set
 * loading need frames to run. A second fixture repeats the essential checks on the shipped assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/AnimationAssets.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/assets/Addressables.h"
#include "platform/core/GameObject.h"
#include "src/battle/body/SurvivorAnimationController.h"
#include "src/battle/body/SurvivorAnimationControllerTemplate.h"
#include "tests/battle/animation/AnimationTestRig.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::Battle::CharacterAnimationAction;
using Orvik::Battle::CharacterMovement;
using Orvik::Battle::SurvivorAnimationController;
using Orvik::Battle::SurvivorMotionType;
using Platform::Math::Vector3;

// Metres per second in one kilometre per hour, 1 / 3.6: 5 km/h is about 1.39 and 30 km/h about
// 8.33.
constexpr float kSurvivorTestKmh = 0.2777778f;
// The order is shared with the `references` array in Author, which pairs the two by index: entry
// 2, "Katana", goes to katanaControllerAsset. Each name also becomes a file name, an address and
// the start of a clip name.
const char* const kSurvivorTestTypes[] = {"None", "MedicalKit", "Katana", "HandGun", "ShotGun", "GrenadeLauncher", "Rifle"};

struct SurvivorTestState {
    const char* name;
    float length;
    bool loop;
};
// Must hold each state name that Author uses, including the AimWalk and AimRun names it builds
// from a prefix. The lengths matter to the frame counts in the tests: the shot and the fall last
// half a second, the idle variation a whole one.
const SurvivorTestState kSurvivorTestStates[] = {
    {"Idle", 2, true},        {"AimIdle", 2, true},     {"IdleVariation", 1, false}, {"Walk", 1, true},
    {"Run", 0.8f, true},      {"SneakIdle", 2, true},   {"SneakWalk", 1, true},      {"DyingIdle", 2, true},
    {"DyingWalk", 1, true},   {"Jump", 1, false},       {"JumpFall", 1, true},       {"Land", 0.25f, false},
    {"Shot", 0.5f, false},    {"AimShot", 0.5f, false}, {"Melee1", 0.5f, false},     {"Melee2", 0.5f, false},
    {"Melee3", 0.5f, false},  {"Damage", 1, true},      {"Skill", 1, false},         {"Medical", 1, true},
    {"Examine", 1, true},     {"Falldown", 0.5f, false}, {"Getup", 0.5f, false},     {"Lose", 1, true},
    {"Pose", 1, true},        {"AimWalkF", 1, true},    {"AimWalkB", 1, true},       {"AimWalkL", 1, true},
    {"AimWalkR", 1, true},    {"AimRunF", 1, true},     {"AimRunB", 1, true},        {"AimRunL", 1, true},
    {"AimRunR", 1, true},
};

class SurvivorAnimControllerTest : public Orvik::Testing::EngineFixture {
protected:
    // The order is fixed: the files must exist before Addressables is pointed at the folder, and
    // the catalog and asset types must be set up before LoadController can find the base
    // controller. The root stays inactive at the end, so a test can still change the authored
    // fields.
    void SetUp() override {
        EngineFixture::SetUp();
        WriteAssets();
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = folder.path();
        settings.cacheDirectory = folder.path() + "/cache";
        Platform::Assets::Addressables::Configure(settings);
        Platform::Animation::AnimationAssets::EnsureRegistered();

        rig = std::make_unique<Orvik::Testing::AnimationRig>(Platform::Animation::AnimationAssets::LoadController("SurvivorTest/Base"));
        survivor = rig->root->AddComponent<SurvivorAnimationController>();
        rig->Wire(*survivor);
        Author(*survivor);
    }
    void Wake() { rig->root->SetActive(true); }
    // Loading the override sets begins on waking and takes some frames, so the fixture polls the
    // flag instead of expecting it at once.
    void WakeAndLoad() {
        Wake();
        ASSERT_TRUE(RunUntil([&] { return survivor->OverrideSetsLoaded(); }, 60));
    }

    static std::shared_ptr<CharacterAnimationAction> Act(const char* id, int priority, const char* aimState = "",
                                                         bool scaleByVelocity = false) {
        auto action = Orvik::Testing::RigAction(id, priority, aimState);
        action->ScaleByVelocity = scaleByVelocity;
        return action;
    }
    // The priorities form the ladder the tests rely on: 0 for standing and moving, 5 for the jump,
    // 10 for attacks, 20 for damage, skill and treatment, 30 for falling and getting up, 40 for
    // the end poses. A higher one displaces a lower one, and equal ones replace each other.
    static void Author(SurvivorAnimationController& s) {
        s.idleAction = Act("Idle", 0, "AimIdle");
        s.idleVariationAction = Act("IdleVariation", 0);
        s.walkAction = Act("Walk", 0, "", true);
        s.runAction = Act("Run", 0, "", true);
        // Only the aimed states are filled in, so each direction plays its aimed state as the
        // plain one too. The prefix doubles as the composite's Id, which gives action Ids such as
        // "AimRun_Left".
        for (auto* composite : {&s.aimingWalkActions, &s.aimingRunActions}) {
            const std::string prefix = composite == &s.aimingWalkActions ? "AimWalk" : "AimRun";
            composite->Id = prefix;
            composite->AimIKForwardState = prefix + "F";
            composite->AimIKBackState = prefix + "B";
            composite->AimIKLeftState = prefix + "L";
            composite->AimIKRightState = prefix + "R";
            composite->ScaleByVelocity = true;
        }
        s.sneakIdleAction = Act("SneakIdle", 0);
        s.sneakWalkAction = Act("SneakWalk", 0, "", true);
        s.dyingIdleAction = Act("DyingIdle", 0);
        s.dyingWalkAction = Act("DyingWalk", 0, "", true);
        s.jumpAction = Act("Jump", 5);
        // The one action here with a blend time of its own; the jump test looks for this value
        // when jumping from standing.
        s.jumpAction->BlendTime = 0.1f;
        s.jumpFallAction = Act("JumpFall", 5);
        s.landAction = Act("Land", 5);
        s.shotAction = Act("Shot", 10, "AimShot");
        s.meleeAction1 = Act("Melee1", 10);
        s.meleeAction2 = Act("Melee2", 10);
        s.meleeAction3 = Act("Melee3", 10);
        s.damageAction = Act("Damage", 20);
        s.skillAction = Act("Skill", 20);
        s.medicalAction = Act("Medical", 20);
        s.examineAction = Act("Examine", 20);
        s.falldownAction = Act("Falldown", 30);
        s.getupAction = Act("Getup", 30);
        s.loseAction = Act("Lose", 40);
        s.poseAction = Act("Pose", 40);
        Platform::Assets::AssetReference* references[] = {&s.noneControllerAsset,    &s.medicalKitControllerAsset,
                                                          &s.katanaControllerAsset,  &s.handGunControllerAsset,
                                                          &s.shotGunControllerAsset, &s.grenadeLauncherControllerAsset,
                                                          &s.rifleControllerAsset};
        // Both arrays have seven entries, so a new motion type has to be added to each of them and
        // to this bound.
        for (int i = 0; i < 7; ++i)
            *references[i] = Platform::Assets::AssetReference(std::string("SurvivorTest/") + kSurvivorTestTypes[i]);
    }

    // For a bare file name the parent path is empty, and the directory created is then the folder
    // itself.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(folder.path()) / std::filesystem::path(path).parent_path());
        std::ofstream(std::filesystem::path(folder.path()) / path) << text;
    }
    // A base controller with every state above and a stagger layer, and one override set per
    // motion type that renames the idle clip after its type.
    void WriteAssets() {
        // Joins the states into one JSON list, with a comma before each entry but the first. Each
        // one names SpeedMultiplier as its speed parameter, declared below with a default of 1.
        std::string states;
        for (const auto& state : kSurvivorTestStates) {
            if (!states.empty()) states += ",";
            states += std::string(R"({"name": ")") + state.name + R"(", "speedParameter": "SpeedMultiplier", "clip": {"length": )" +
                      std::to_string(state.length) + R"(, "loop": )" + (state.loop ? "true" : "false") + "}}";
        }
        Write("Base.json", R"({"parameters": [{"name": "SpeedMultiplier", "type": "Float", "default": 1}], "layers": [
            {"name": "Base Layer", "defaultState": "Idle", "states": [)" + states + R"(]},
            {"name": "Stagger", "weight": 0, "states": [{"name": "LightStagger", "clip": {"length": 0.5, "loop": true}}]}]})");
        std::string assets = R"({"address": "SurvivorTest/Base", "type": "AnimatorController", "file": "Base.json"})";
        // For "Katana" this writes Katana.json, whose clip "KatanaIdle" stands in for "Idle", and
        // lists it under the address "SurvivorTest/Katana". The base controller is named as a
        // dependency because the set refers to it.
        for (const char* type : kSurvivorTestTypes) {
            Write(std::string(type) + ".json", std::string(R"({"controller": "SurvivorTest/Base", "overrides": [{"original": "Idle",
                "clip": {"name": ")") + type + R"(Idle", "length": 2, "loop": true}}]})");
            assets += std::string(R"(, {"address": "SurvivorTest/)") + type + R"(", "type": "AnimatorOverrideController", "file": ")" +
                      type + R"(.json", "dependencies": ["SurvivorTest/Base"]})";
        }
        Write("AddressableCatalog.json", R"({"catalogId": "survivor", "bundles": [], "assets": [)" + assets + "]}");
    }

    // The type whose override set the animator plays, "" for another controller.
    std::string PlayedSet() const {
        // The cast gives null while the plain base controller is in use, which is how a test sees
        // that no switch has happened. Otherwise the last four characters, "Idle", are cut off the
        // clip name: "KatanaIdle" becomes "Katana". Clip names must therefore keep that ending.
        auto set = std::dynamic_pointer_cast<const Platform::Animation::AnimatorOverrideController>(rig->animator->runtimeAnimatorController);
        if (!set || !set->GetOverride("Idle")) return "";
        std::string name = set->GetOverride("Idle")->name;
        return name.substr(0, name.size() - 4);
    }
    std::string Playing() const { return rig->animator->GetCurrentAnimatorStateInfo(0).name; }

    Orvik::Testing::TempDir folder;
    std::unique_ptr<Orvik::Testing::AnimationRig> rig;
    SurvivorAnimationController* survivor = nullptr;
};

TEST_F(SurvivorAnimControllerTest, ItArbitratesItsTwentyThreeActionsInTheirOrder) {
    Wake();
    std::vector<std::string> ids;
    for (const auto& action : survivor->Actions()) ids.push_back(action->Id);
    // The aimed walk and run directions are absent from this list, since their composites make a
    // new record on each call.
    EXPECT_EQ(ids, (std::vector<std::string>{"Idle", "IdleVariation", "Walk", "Run", "SneakIdle", "SneakWalk", "DyingIdle",
                                             "DyingWalk", "Jump", "JumpFall", "Land", "Shot", "Melee1", "Melee2", "Melee3",
                                             "Damage", "Skill", "Medical", "Examine", "Falldown", "Getup", "Lose", "Pose"}));
}

TEST_F(SurvivorAnimControllerTest, MovingPicksTheActionByModeSpeedAndAimedDirection) {
    Wake();
    const float runFrom = 5 * kSurvivorTestKmh;
    struct Case {
        CharacterMovement mode;
        Vector3 velocity;
        bool aiming;
        const char* id;
        float baseKmh;
        float minimum, maximum;
    };
    // The speed is the length of the velocity: {1, 0, 1} gives 1.41, just above the run threshold
    // of 1.39, so it runs. Its x and z are equal, which counts as sideways, and a positive x means
    // right. Zero velocity while aiming ends up on the left, because x is not positive. Sneaking
    // and dying ignore both speed and aim.
    const Case cases[] = {
        {CharacterMovement::Walk, {0, 0, runFrom}, false, "Run", 30, 0.9f, 2},  // the threshold itself runs
        {CharacterMovement::Run, {0, 0, runFrom * 0.99f}, false, "Walk", 3, 0.2f, 2.5f},  // the mode does not decide
        {CharacterMovement::Walk, {1, 0, 1}, true, "AimRun_Right", 30, 0.9f, 2},  // equal magnitudes are sideways
        {CharacterMovement::Walk, {0, 0, 2}, true, "AimRun_Forward", 30, 0.9f, 2},
        {CharacterMovement::Run, {0, 0, -2}, true, "AimRun_Back", 30, 0.9f, 2},
        {CharacterMovement::Walk, {0, 0, 0}, true, "AimWalk_Left", 3, 0.2f, 2.5f},
        {CharacterMovement::Walk, {-0.5f, 0, 0.2f}, true, "AimWalk_Left", 3, 0.2f, 2.5f},
        {CharacterMovement::Sneak, {0, 0, 3}, true, "SneakWalk", 1, 0.2f, 2},
        {CharacterMovement::Dying, {0, 0, 3}, false, "DyingWalk", 1, 0.2f, 2},
    };
    // One survivor goes through all the cases. That works because these actions all have priority
    // 0, so each Move replaces the one before.
    for (const auto& c : cases) {
        survivor->Move(c.mode, c.velocity, c.aiming);
        EXPECT_EQ(survivor->CurrentActionId(), c.id) << c.id;
        EXPECT_NEAR(survivor->CurrentBaseSpeed(), c.baseKmh * kSurvivorTestKmh, 1e-5) << c.id;
        EXPECT_EQ(survivor->CurrentScaleRange().x, c.minimum) << c.id;
        EXPECT_EQ(survivor->CurrentScaleRange().y, c.maximum) << c.id;
    }
    // A mode outside the known ones throws; it does not fall back to walking.
    EXPECT_THROW(survivor->Move(static_cast<CharacterMovement>(7), {}, false), std::out_of_range);
    EXPECT_THROW(survivor->Idle(static_cast<CharacterMovement>(-1)), std::out_of_range);
}

TEST_F(SurvivorAnimControllerTest, ThePlaybackSpeedFollowsTheVelocityWithinTheRange) {
    Wake();
    survivor->walkAction->Scale = 2.0f;
    survivor->Move(CharacterMovement::Walk, {0, 0, 0.5f}, false);
    const float base = 3 * kSurvivorTestKmh;
    struct Case {
        float velocity;
        float speed;
    };
    // The velocity is divided by the base speed of 0.83, limited to 0.2 to 2.5, and only then
    // multiplied by the action's scale of 2. So 0.01 gives 0.012, raised to 0.2 and played at 0.4,
    // while 100 gives 120, cut to 2.5 and played at 5.
    for (const auto& c : {Case{0.01f, 0.2f * 2}, Case{base, 1.0f * 2}, Case{base * 1.5f, 1.5f * 2}, Case{100, 2.5f * 2}}) {
        survivor->UpdateHorizontalVelocity(c.velocity);
        EXPECT_NEAR(rig->animator->speed, c.speed, 1e-4) << c.velocity;
    }
    // Standing keeps the range chosen before, but is not velocity-driven: its own scale.
    survivor->Idle(CharacterMovement::Walk);
    survivor->UpdateHorizontalVelocity(100);
    EXPECT_FLOAT_EQ(rig->animator->speed, 1.0f);
    EXPECT_NEAR(survivor->CurrentBaseSpeed(), base, 1e-5);
    // A replicated state selects its range too; outside the categories the range is 1.
    survivor->SetStateById("AimRun_Left");
    EXPECT_EQ(survivor->CurrentActionId(), "AimRun_Left");
    EXPECT_NEAR(survivor->CurrentBaseSpeed(), 30 * kSurvivorTestKmh, 1e-5);
    survivor->SetStateById("Skill");
    EXPECT_EQ(survivor->CurrentBaseSpeed(), 1.0f);
    EXPECT_EQ(survivor->CurrentScaleRange().y, 1.0f);
}

TEST_F(SurvivorAnimControllerTest, AJumpOutOfARunTakesOffPartWayIn) {
    Wake();
    RunFrames(1);
    survivor->Move(CharacterMovement::Run, {0, 0, 6}, false);
    survivor->Jump();
    ASSERT_TRUE(rig->animator->IsInTransition(0));
    EXPECT_EQ(rig->animator->GetNextAnimatorStateInfo(0).name, "Jump");
    // The jump clip lasts one second, so the blend enters it 0.15 seconds after its start.
    EXPECT_NEAR(rig->animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.15f, 1e-4);

    // The jump still holds priority 5, and an idle of priority 0 could not replace it before this
    // call.
    survivor->ClearPriority();
    survivor->Idle(CharacterMovement::Walk);
    RunFrames(1);
    survivor->Jump();
    ASSERT_TRUE(rig->animator->IsInTransition(0)) << "its own blend of 0.1 s";
    EXPECT_NEAR(rig->animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-4);
    EXPECT_NEAR(rig->animator->GetAnimatorTransitionInfo(0).duration, 0.1f, 1e-4);
    EXPECT_TRUE(survivor->IsJumping());
}

TEST_F(SurvivorAnimControllerTest, DyingDropsEveryHeldActionButFallingDownDoesNot) {
    Wake();
    // Stacks three actions with priorities 0, 20 and 30. When the fall ends, the highest one still
    // held returns, so the survivor goes back to "Medical" and not to "Idle".
    survivor->Idle(CharacterMovement::Walk);
    survivor->MedicalStart();
    survivor->Falldown();
    RunFrames(40);  // the fall of half a second ends by itself
    EXPECT_EQ(survivor->CurrentActionId(), "Medical");

    // Dying plays the same fall but discards the medical action and the idle beneath it. After the
    // clip has ended the pose stays and the priority drops to 0, so an ordinary action can take
    // over again.
    survivor->Dying();
    EXPECT_EQ(survivor->CurrentActionId(), "Falldown");
    RunFrames(40);
    EXPECT_EQ(survivor->CurrentActionId(), "Falldown") << "nothing was left to come back";
    EXPECT_EQ(survivor->CurrentPriority(), 0);
}

TEST_F(SurvivorAnimControllerTest, MeleeStepsFollowTheIndexAndOnlyAMeleeEnds) {
    Wake();
    survivor->Idle(CharacterMovement::Walk);
    struct Case {
        int index;
        const char* id;
    };
    // The expected Ids fit the index modulo 3: 4 leaves 1 and gives the second step, 5 leaves 2
    // and gives the third. In C++ -1 % 3 is -1, which is neither 0 nor 1, and it lands on the
    // third step as well. All steps share priority 10, so each replaces the one before.
    for (const auto& c : {Case{0, "Melee1"}, Case{4, "Melee2"}, Case{5, "Melee3"}, Case{-1, "Melee3"}}) {
        survivor->Melee(c.index);
        EXPECT_EQ(survivor->CurrentActionId(), c.id) << c.index;
    }
    EXPECT_TRUE(survivor->IsMeleeing());
    survivor->MeleeEnd();
    EXPECT_EQ(survivor->CurrentActionId(), "Idle");
    survivor->Shot();
    // A late MeleeEnd must not cut off another action, so it does nothing while the shot is
    // playing.
    survivor->MeleeEnd();
    EXPECT_EQ(survivor->CurrentActionId(), "Shot");
    EXPECT_TRUE(survivor->IsShooting());
}

TEST_F(SurvivorAnimControllerTest, TheIdleVariationComesAfterItsWaitButNeverWhileAiming) {
    // Both ends of the range are equal, which leaves one possible wait and makes the frame counts
    // below dependable. It is set before waking.
    survivor->idleVariationWaitTime = {0.5f, 0.5f};
    Wake();
    RunFrames(1);  // the wait starts on a frame without the idle
    // Asks for the idle again before each frame, as a standing character does. The waits add up
    // over successive calls: 20 frames stay below half a second, 20 + 15 go past it.
    auto idleFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            survivor->Idle(CharacterMovement::Walk);
            RunFrames(1);
        }
    };
    idleFor(20);
    EXPECT_EQ(survivor->CurrentActionId(), "Idle");
    idleFor(15);  // past half a second of standing
    EXPECT_EQ(survivor->CurrentActionId(), "IdleVariation");
    // The repeated Idle calls do not cut the variation short, although both actions have priority
    // 0.
    idleFor(70);  // the one-second variation ends and the idle comes back
    EXPECT_EQ(survivor->CurrentActionId(), "Idle");

    survivor->EnableAimIK();
    // Many times the wait, so a variation that ignored aiming would have started by now.
    idleFor(120);
    EXPECT_EQ(survivor->CurrentActionId(), "Idle");
    survivor->DisableAimIK();
    idleFor(35);
    ASSERT_EQ(survivor->CurrentActionId(), "IdleVariation");
    survivor->EnableAimIK();
    survivor->Idle(CharacterMovement::Walk);
    EXPECT_EQ(survivor->CurrentActionId(), "Idle") << "aiming replaces a playing variation at once";
}

TEST_F(SurvivorAnimControllerTest, ALightStaggerFadesItsLayerAndTheShotHoldsTheAimedPose) {
    // Loading ends with a switch of controller, so it is finished first and cannot fall into the
    // middle of the measured fade.
    WakeAndLoad();
    survivor->PlayLightStagger(1.0f);
    RunFrames(2);
    const int layer = rig->animator->GetLayerIndex("Stagger");
    EXPECT_GT(rig->animator->GetLayerWeight(layer), 0.9f);
    RunFrames(30);
    EXPECT_NEAR(rig->animator->GetLayerWeight(layer), 0.5f, 0.06f);
    RunFrames(40);
    // An exact comparison: the fade has to arrive at zero, not merely come close to it.
    EXPECT_EQ(rig->animator->GetLayerWeight(layer), 0.0f);

    survivor->Idle(CharacterMovement::Walk);
    survivor->Shot();
    RunFrames(1);
    // The aim solver is held during the shot and must be released when the clip runs out by
    // itself, with no call from outside.
    EXPECT_TRUE(rig->aimIK->solver.hold);
    RunFrames(40);
    EXPECT_FALSE(survivor->IsShooting());
    EXPECT_FALSE(rig->aimIK->solver.hold);
}

TEST_F(SurvivorAnimControllerTest, ASwitchAskedWhileTheSetsLoadIsAppliedOnceTheyAreIn) {
    Wake();
    RunFrames(1);
    // Guards the premise. With the sets already in, the switches below would apply at once and the
    // test would say nothing about waiting.
    ASSERT_FALSE(survivor->OverrideSetsLoaded());
    survivor->SwitchAnimationController(SurvivorMotionType::HandGun);
    // Only the latest request is kept: the hand gun asked for first is never caught up on.
    survivor->SwitchAnimationController(SurvivorMotionType::Katana);
    ASSERT_TRUE(RunUntil([&] { return survivor->OverrideSetsLoaded(); }, 60));
    EXPECT_EQ(PlayedSet(), "Katana");

    survivor->SwitchAnimationController(SurvivorMotionType::Rifle);
    EXPECT_EQ(PlayedSet(), "Rifle");
    // The throw leaves the playing set as it was, which the next line confirms.
    EXPECT_THROW(survivor->SwitchAnimationController(static_cast<SurvivorMotionType>(7)), std::out_of_range);
    EXPECT_EQ(PlayedSet(), "Rifle");
}

TEST_F(SurvivorAnimControllerTest, ASetThatFailsToLoadEndsTheLoadingAndKeepsTheSetsBeforeIt) {
    // The written catalog has no such address, so this load fails. It has to be set before Wake,
    // which starts the loading.
    survivor->katanaControllerAsset = Platform::Assets::AssetReference("SurvivorTest/Missing");
    Wake();
    // A fixed number of frames, because OverrideSetsLoaded stays false after a failure and waiting
    // for it would never succeed.
    RunFrames(20);
    EXPECT_FALSE(survivor->OverrideSetsLoaded());
    EXPECT_EQ(PlayedSet(), "") << "no final switch";
    // The medical kit comes before the katana in loading order and is usable; the rifle comes
    // after it and was never loaded.
    survivor->SwitchAnimationController(SurvivorMotionType::MedicalKit);
    EXPECT_EQ(PlayedSet(), "MedicalKit");
    survivor->SwitchAnimationController(SurvivorMotionType::Rifle);
    EXPECT_EQ(PlayedSet(), "MedicalKit") << "a set never loaded switches nothing";
    EXPECT_EQ(rig->aimIK->solver.hold, false);
}

TEST_F(SurvivorAnimControllerTest, WithNothingAskedLoadingEndsOnTheSetOfNone) {
    WakeAndLoad();
    EXPECT_EQ(PlayedSet(), "None");
    survivor->Idle(CharacterMovement::Walk);
    RunFrames(1);
    // An override set swaps the clip while the state is still called "Idle", so the same actions
    // work with each set.
    EXPECT_EQ(rig->animator->GetCurrentAnimatorClipInfo(0)[0].clip->name, "NoneIdle");
}

}  // namespace

namespace {

// The shipped survivor: its authored actions against the shipped controller and override sets.
class SurvivorShippedAnimationTest : public Orvik::Testing::EngineFixture {};

TEST_F(SurvivorShippedAnimationTest, EveryAuthoredStateIsInTheShippedControllerAndTheSetsLoad) {
    Platform::Assets::AddressablesSettings settings;
    // Reads the assets from the source tree, located through a macro that the build defines, while
    // the cache goes to the fixture's own data directory.
    settings.assetsRoot = std::string(ORVIK_SOURCE_DIR) + "/assets";
    settings.cacheDirectory = dataDir + "/cache";
    Platform::Assets::Addressables::Configure(settings);
    Platform::Animation::AnimationAssets::EnsureRegistered();
    Orvik::Testing::AnimationRig rig(Platform::Animation::AnimationAssets::LoadController("Assets/Orvik/Animation/Survivor.controller"));
    auto* survivor = rig.root->AddComponent<SurvivorAnimationController>();
    rig.Wire(*survivor);
    Orvik::Battle::SurvivorAnimationControllerTemplate::Author(*survivor);
    rig.root->SetActive(true);

    auto has = [&](const std::string& state) {
        return rig.animator->HasState(0, Platform::Animation::Animator::StringToHash(state));
    };
    for (const auto& action : survivor->Actions()) {
        ASSERT_TRUE(action);
        EXPECT_TRUE(has(action->State)) << action->Id;
        // Stricter than the fixture above, where only the idle and the shot have an aimed state:
        // each shipped action must name one that exists.
        EXPECT_TRUE(has(action->AimIKState)) << action->Id;
    }
    // The composites are not part of Actions(), so their directions need a pass of their own.
    for (const auto* composite : {&survivor->aimingWalkActions, &survivor->aimingRunActions})
        for (const auto& action : {composite->Forward(), composite->Back(), composite->Left(), composite->Right()})
            EXPECT_TRUE(has(action->State)) << action->Id;
    // Index 0 is the base layer, so the stagger layer must exist and lie above it.
    EXPECT_GE(rig.animator->GetLayerIndex(survivor->lightStaggerAnimationLayerName), 1);

    ASSERT_TRUE(RunUntil([&] { return survivor->OverrideSetsLoaded(); }, 60));
    survivor->SwitchAnimationController(SurvivorMotionType::Rifle);
    survivor->Idle(CharacterMovement::Walk);
    RunFrames(1);
    EXPECT_EQ(rig.animator->GetCurrentAnimatorClipInfo(0)[0].clip->name, "RifleIdle");
}

TEST_F(SurvivorShippedAnimationTest, ACopiedBodyHasRecordsOfItsOwn) {
    auto* model = Platform::Core::GameObject::Create("Template");
    // Keeps the original from waking, as this test sets up no assets to load.
    model->SetActive(false);
    auto* original = model->AddComponent<SurvivorAnimationController>();
    Orvik::Battle::SurvivorAnimationControllerTemplate::Author(*original);
    auto* copy = Platform::Core::Instantiate(model)->GetComponent<SurvivorAnimationController>();
    ASSERT_NE(copy, nullptr);
    // Records are held by shared pointer, so a plain member copy would leave both bodies with one
    // record, and changing a scale or state on one would change the other. The asset reference
    // only has to be equal.
    EXPECT_NE(copy->shotAction, original->shotAction);
    EXPECT_EQ(copy->shotAction->Id, "Shot");
    EXPECT_EQ(copy->aimingRunActions.Id, "AimRun");
    EXPECT_EQ(copy->rifleControllerAsset, original->rifleControllerAsset);
}

}  // namespace

