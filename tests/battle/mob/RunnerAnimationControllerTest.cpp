/*
 * Drives a runner's animation controller on a test rig and checks which action plays, which event
 * is reported and how fast the animator runs. SetUp builds the rig, lets the controller reach its
 * first idle and then records the events it sends. The tests call the controller as gameplay would
 * and read back the action, animator state and speeds. Actions are held in entries keyed by
 * priority, so a high one has to be ended or cleared before a lower one shows again. Time is moved
 * on with RunFrames and RunUntil, which keeps the waits predictable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "src/battle/body/RunnerAnimationController.h"
#include "tests/battle/mob/MobTestStage.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterMovement;
using Battle::RunnerActionEventType;
using Battle::RunnerAnimationController;
using Platform::Math::Vector2;

// Metres per second in one km/h (1 / 3.6). The tables below give speeds in km/h, while the
// controller takes and returns m/s.
constexpr float kRunnerTestKmh = 0.2777778f;

class RunnerAnimControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rig = std::make_unique<AnimationRig>(MobTestRigController());
        // The controller is wired and given its actions before the root is activated, so that its
        // first frame already finds them.
        runner = rig->root->AddComponent<RunnerAnimationController>();
        rig->Wire(*runner);
        MobTestAuthor(*runner);
        // Both ends of the wait are equal, so the next variation is due at one exact moment and
        // not somewhere within a range.
        runner->idleVariationWaitTime = {3.0f, 3.0f};
        rig->root->SetActive(true);
        RunFrames(1);  // the first frame idles
        subscription = runner->OnRunnerActionEvent().Subscribe([this](RunnerActionEventType e) { heard.push_back(e); });
    }
    // Calling back() needs a non-empty list. That holds right after SetUp, because subscribing
    // delivers the current value, None, at once.
    RunnerActionEventType LastEvent() const { return heard.back(); }

    std::unique_ptr<AnimationRig> rig;
    RunnerAnimationController* runner = nullptr;
    std::vector<RunnerActionEventType> heard;
    // Declared last and therefore destroyed first, before the list its callback writes to and
    // before the rig.
    Platform::Reactive::DisposablePtr subscription;
};

// The speed alone decides between walk and run: the threshold is 5 km/h, about 1.389 m/s, and
// counts as running. Thus Run at 1 m/s still walks, while Sneak at the threshold runs. Below it a
// negative z picks Walk_Back, and sideways or zero velocity picks Walk_Forward.
TEST_F(RunnerAnimControllerTest, MoveWalksForwardOrBackAndRunsFromTheThresholdWhateverTheDirection) {
    EXPECT_EQ(runner->CurrentActionId(), "Idle");
    struct Case {
        CharacterMovement movement;
        Vector3 velocity;
        RunnerActionEventType event;
        const char* id;
        const char* state;
        float baseKmh;
        Vector2 range;
    };
    const float threshold = 5 * kRunnerTestKmh;
    const Vector2 walk{0.2f, 2.5f}, run{0.9f, 2.0f};
    for (const Case& k : {
             Case{CharacterMovement::Walk, {0, 0, 1}, RunnerActionEventType::Walk, "Walk_Forward", "WalkF", 3, walk},
             Case{CharacterMovement::Walk, {0.5f, 0, -1}, RunnerActionEventType::Walk, "Walk_Back", "WalkB", 3, walk},
             Case{CharacterMovement::Sneak, {0, 0, -1}, RunnerActionEventType::Walk, "Walk_Back", "WalkB", 3, walk},
             Case{CharacterMovement::Run, {1, 0, 0}, RunnerActionEventType::Walk, "Walk_Forward", "WalkF", 3, walk},
             Case{CharacterMovement::Walk, {0, 0, -threshold}, RunnerActionEventType::Run, "Run", "Run", 30, run},
             Case{CharacterMovement::Sneak, {threshold, 0, 0}, RunnerActionEventType::Run, "Run", "Run", 30, run},
             Case{CharacterMovement::Walk, {0, 0, 0}, RunnerActionEventType::Walk, "Walk_Forward", "WalkF", 3, walk},
         }) {
        SCOPED_TRACE(std::string(k.id) + " " + std::to_string(k.velocity.x) + "," + std::to_string(k.velocity.z));
        runner->Move(k.movement, k.velocity, false);
        // Several cases walk after a walk and bring no new event, so this reads the last one
        // delivered and not a fresh one.
        EXPECT_EQ(LastEvent(), k.event);
        EXPECT_EQ(runner->CurrentActionId(), k.id);
        EXPECT_EQ(runner->CurrentAnimatorState(), k.state);
        EXPECT_NEAR(runner->CurrentBaseSpeed(), k.baseKmh * kRunnerTestKmh, 1e-5f);
        EXPECT_EQ(runner->CurrentScaleRange(), k.range);
    }
    // 5 m/s is far above the run threshold, yet Dying is decided before speed and gives the idle
    // of the dying.
    runner->Move(CharacterMovement::Dying, {0, 0, 5}, false);
    EXPECT_EQ(LastEvent(), RunnerActionEventType::None);
    EXPECT_EQ(runner->CurrentActionId(), "DyingIdle") << "a dying mob does not walk";
}

TEST_F(RunnerAnimControllerTest, AMovementOutsideTheFourIsAnArgumentRangeError) {
    const auto bad = static_cast<CharacterMovement>(7);
    // Caught by hand because the message, the parameter's name, is checked too. Without the
    // failure after the call, a Move that did not throw would pass unnoticed.
    try {
        runner->Move(bad, {0, 0, 1}, false);
        ADD_FAILURE() << "Move accepted it";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "characterMovement");
    }
    EXPECT_THROW(runner->Idle(bad), std::out_of_range);
    // A first valid Idle here would have switched to IdleVariation, so an unchanged Idle shows
    // that the argument is refused before anything is played.
    EXPECT_EQ(runner->CurrentActionId(), "Idle");
    runner->Idle(CharacterMovement::Dying);
    EXPECT_EQ(runner->CurrentActionId(), "DyingIdle");
}

TEST_F(RunnerAnimControllerTest, EventsAreDeliveredOnlyOnChangeAndEveryOtherActionReportsNone) {
    runner->Move(CharacterMovement::Walk, {0, 0, 1}, false);
    runner->Move(CharacterMovement::Walk, {0, 0, -1}, false);  // walking still
    runner->Idle(CharacterMovement::Walk);
    runner->Move(CharacterMovement::Walk, {0, 0, 1}, false);
    // The leading None comes from subscribing. The second Move adds nothing since it is still a
    // walk, and Idle brings the None between the two walks.
    EXPECT_EQ(heard, (std::vector<RunnerActionEventType>{RunnerActionEventType::None, RunnerActionEventType::Walk,
                                                          RunnerActionEventType::None, RunnerActionEventType::Walk}));

    using Op = void (*)(RunnerAnimationController&);
    // Lambdas without captures convert to plain function pointers, so calls with different
    // signatures fit in one list.
    for (Op op : std::initializer_list<Op>{[](RunnerAnimationController& r) { r.Jump(); },
                                           [](RunnerAnimationController& r) { r.JumpFall(); },
                                           [](RunnerAnimationController& r) { r.Skill(); },
                                           [](RunnerAnimationController& r) { r.Dying(); },
                                           [](RunnerAnimationController& r) { r.Melee(0); }}) {
        runner->Move(CharacterMovement::Run, {0, 0, 10}, false);
        ASSERT_EQ(LastEvent(), RunnerActionEventType::Run);
        op(*runner);
        EXPECT_EQ(LastEvent(), RunnerActionEventType::None);
        // Releases what the operation left held, because the next pass starts with a Move that
        // must report Run again.
        runner->ClearPriority();
    }
}

TEST_F(RunnerAnimControllerTest, TheFirstVariationFollowsAtOnceAndLaterOnesWaitFromTheEndOfThePrevious) {
    runner->Idle(CharacterMovement::Walk);
    EXPECT_EQ(runner->CurrentActionId(), "IdleVariation") << "nothing scheduled yet";
    RunFrames(30);  // half the one-second variation
    runner->Idle(CharacterMovement::Run);
    EXPECT_EQ(runner->CurrentActionId(), "IdleVariation") << "kept while it plays";
    // The limit of 120 frames is two seconds, twice the variation's length, so a variation that
    // never ends fails here and does not hang.
    ASSERT_TRUE(RunUntil([&] { return runner->IsCurrentActionEnd(); }, 120));
    const float endedAt = Platform::Core::Time::time();
    RunFrames(60);  // the wait is counted from the first idle after the end, not from its start
    const float idleAt = Platform::Core::Time::time();
    runner->Idle(CharacterMovement::Sneak);
    EXPECT_EQ(runner->CurrentActionId(), "Idle");
    EXPECT_NEAR(runner->IdleVariationChangeAt(), idleAt + 3.0f, 1e-4f);
    // The two moments must differ, or the check above could not tell a wait counted from the
    // variation's end from one counted from the next idle.
    EXPECT_GT(idleAt, endedAt);

    // Just short of the 3 seconds the plain idle must stay; just past them the next Idle call
    // brings the variation. The change is made by that call, so Idle has to be called again after
    // the time has passed.
    RunUntil([&] { return Platform::Core::Time::time() >= idleAt + 2.9f; }, 400);
    runner->Idle(CharacterMovement::Walk);
    EXPECT_EQ(runner->CurrentActionId(), "Idle");
    RunUntil([&] { return Platform::Core::Time::time() > idleAt + 3.0f; }, 100);
    runner->Idle(CharacterMovement::Walk);
    EXPECT_EQ(runner->CurrentActionId(), "IdleVariation");
}

// A variation cut short sets no new wait. The first Idle after the move plays the plain idle, and
// the one after that finds the old schedule already due and starts the variation at once.
TEST_F(RunnerAnimControllerTest, AMoveInterruptingTheVariationStartsTheIdleAfresh) {
    runner->Idle(CharacterMovement::Walk);
    ASSERT_EQ(runner->CurrentActionId(), "IdleVariation");
    runner->Move(CharacterMovement::Walk, {0, 0, 1}, false);
    runner->Idle(CharacterMovement::Walk);
    EXPECT_EQ(runner->CurrentActionId(), "Idle");
    runner->Idle(CharacterMovement::Walk);
    EXPECT_EQ(runner->CurrentActionId(), "IdleVariation") << "the schedule was never moved on";
}

TEST_F(RunnerAnimControllerTest, LandEndsOnlyTheJumpItself) {
    runner->Jump();
    EXPECT_EQ(runner->CurrentActionId(), "Jump");
    runner->Land();
    EXPECT_EQ(runner->CurrentActionId(), "Idle") << "the action below resumes";

    // A swing at the jump's priority has replaced the jump there: landing leaves it alone.
    runner->meleeAction1->Priority = runner->jumpAction->Priority;
    // JumpFall plays under the same id as Jump. The melee then takes over the entry at that
    // priority, so Land has to look at what the entry holds and not just at the priority.
    runner->JumpFall();
    EXPECT_EQ(runner->CurrentActionId(), "Jump");
    runner->Melee(0);
    runner->Land();
    EXPECT_EQ(runner->CurrentActionId(), "Melee1");
    EXPECT_NE(runner->EntryAt(runner->jumpAction->Priority), nullptr);
}

TEST_F(RunnerAnimControllerTest, MeleeStepsByIndexModuloThreeAndMeleeEndDropsOnlyAMelee) {
    struct Case {
        int index;
        const char* id;
    };
    // The index wraps over three swings: 5 % 3 = 2 gives Melee3 and 3 % 3 = 0 gives Melee1 again.
    for (const Case& k : {Case{0, "Melee1"}, Case{1, "Melee2"}, Case{5, "Melee3"}, Case{3, "Melee1"}}) {
        runner->Melee(k.index);
        EXPECT_EQ(runner->CurrentActionId(), k.id) << k.index;
        runner->MeleeEnd();
        EXPECT_EQ(runner->CurrentActionId(), "Idle") << k.index;
    }
    // In C++ -1 % 3 is -1, which is no valid position, so negative indices have to be turned away
    // before the wrap.
    runner->Melee(-1);
    EXPECT_EQ(runner->CurrentActionId(), "Idle") << "a negative index plays nothing";

    runner->Skill();
    runner->MeleeEnd();
    EXPECT_EQ(runner->CurrentActionId(), "Skill");
}

TEST_F(RunnerAnimControllerTest, PlaybackSpeedFollowsTheVelocityOnlyForScalingActions) {
    struct Case {
        float speed;
        float expected;
    };
    const float walkBase = 3 * kRunnerTestKmh;
    runner->Move(CharacterMovement::Walk, {0, 0, 0.5f}, false);
    // The walk's base is 3 km/h, about 0.833 m/s. 0.5 / 0.833 gives 0.6; 10 / 0.833 gives 12 and
    // is cut to 2.5; 0 is raised to 0.2, so the walk never freezes.
    for (const Case& k : {Case{0.5f, 0.5f / walkBase}, Case{10, 2.5f}, Case{0, 0.2f}}) {
        runner->UpdateHorizontalVelocity({k.speed, 0, 0});
        EXPECT_NEAR(rig->animator->speed, k.expected, 1e-4f) << k.speed;
    }
    runner->Move(CharacterMovement::Run, {0, 0, 20}, false);
    // 15 / 8.333 gives 1.8, inside the run's 0.9 to 2.0. The 20 m/s passed to Move would have been
    // cut to 2.0, so the result shows that the later velocity counts.
    runner->UpdateHorizontalVelocity({0, 0, 15});
    EXPECT_NEAR(rig->animator->speed, 15 / (30 * kRunnerTestKmh), 1e-4f);

    // Not scaled: the action's own scale, the speed parameter left as it is.
    runner->idleAction->Scale = 1.3f;
    runner->Idle(CharacterMovement::Walk);
    // The scale was set on the plain idle alone, so the checks below mean nothing if the variation
    // is playing.
    ASSERT_EQ(runner->CurrentActionId(), "Idle");
    const int multiplier = Platform::Animation::Animator::StringToHash("SpeedMultiplier");
    // Marker values: the speed must be overwritten with the action's scale, while the parameter
    // must keep what was put here.
    rig->animator->SetFloat(multiplier, 0.5f);
    rig->animator->speed = 7.0f;
    runner->UpdateHorizontalVelocity({0, 0, 3});
    EXPECT_FLOAT_EQ(rig->animator->speed, 1.3f);
    EXPECT_FLOAT_EQ(rig->animator->GetFloat(multiplier), 0.5f);
}

TEST_F(RunnerAnimControllerTest, SetStateByIdReplaysActionsAndWalkDirectionsOverAnyPriority) {
    struct Case {
        const char* id;
        const char* state;
        float baseKmh;
    };
    // Bases are in km/h, so 1 / kRunnerTestKmh turns back into exactly 1 m/s for DyingWalk.
    for (const Case& k : {Case{"Run", "Run", 30}, Case{"Walk_Back", "WalkB", 3}, Case{"DyingWalk", "DyingWalk", 1 / kRunnerTestKmh},
                          Case{"Walk_Forward", "WalkF", 3}}) {
        runner->Skill();  // held above everything the replay asks for
        runner->SetStateById(k.id);
        EXPECT_EQ(runner->CurrentActionId(), k.id);
        EXPECT_EQ(runner->CurrentAnimatorState(), k.state);
        EXPECT_NEAR(runner->CurrentBaseSpeed(), k.baseKmh * kRunnerTestKmh, 1e-5f) << k.id;
        // Skill sits at priority 20. The replay has to remove that entry, not merely play over it,
        // or the skill would come back later.
        EXPECT_EQ(runner->EntryAt(20), nullptr) << k.id;
    }
    // An unknown id leaves the last replayed action, Walk_Forward, in place.
    runner->SetStateById("Unknown");
    EXPECT_EQ(runner->CurrentActionId(), "Walk_Forward");
}

}  // namespace
}  // namespace Orvik::Testing
