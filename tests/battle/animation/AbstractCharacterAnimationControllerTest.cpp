/*
 * Drives the animation controller base with a small rig of named states and checks which action
 * plays, for how long and with what aim weight. Actions are filed by priority: the highest one
 * plays, lower ones wait, and ResetPriority or the end of an action hands over to the highest
 * left. The tests start actions directly, advance frames where the animator has to move on, and
 * compare the controller's own record with what the animator really plays. Published ids, weapon
 * visibility and animator speed are checked as side effects of starting an action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"
#include "src/battle/skill/MedicalKit.h"
#include "tests/battle/animation/AnimationTestRig.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::Battle::AbstractCharacterAnimationController;
using Orvik::Battle::CharacterAnimationAction;
using Orvik::Testing::RigAction;

// The base with its protected steps opened and SetStateById looking up its own actions.
class BaseAnimTestController : public AbstractCharacterAnimationController {
public:
    using AbstractCharacterAnimationController::EndAction;
    using AbstractCharacterAnimationController::SetAnimationSpeed;
    using AbstractCharacterAnimationController::StartAction;
    // Looks up the action before clearing, so an unknown id changes nothing. If several actions
    // share an id, the first one added is started.
    void SetStateById(const std::string& id) override {
        for (const auto& action : AllActions)
            if (action->Id == id) {
                ClearPriority();
                StartAction(action, true);
                return;
            }
    }
    void Add(const ActionPtr& action) { AllActions.push_back(action); }
};

// Builds a fresh rig, controller and set of actions for each test and records each id the
// controller publishes.
class BaseAnimControllerTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The numbers are the clip lengths in seconds. Attack lasts 0.5 and Land 0.25, and the
        // tests choose their frame counts to run past these ends.
        rig = std::make_unique<Orvik::Testing::AnimationRig>(Orvik::Testing::MakeRigController({{"Idle"},
                                                                                               {"AimIdle"},
                                                                                               {"Walk"},
                                                                                               {"Shot", 0.5f, false},
                                                                                               {"AimShot", 0.5f, false},
                                                                                               {"Attack", 0.5f, false},
                                                                                               {"Land", 0.25f, false}}));
        controller = rig->root->AddComponent<BaseAnimTestController>();
        rig->Wire(*controller);
        // Idle and walk share priority 0 and so replace each other; land sits between them and the
        // pair at 10. Only idle and shot have an aim state, and shot alone is given a blend time,
        // 0.2 seconds.
        idle = RigAction("Idle", 0, "AimIdle");
        walk = RigAction("Walk", 0);
        shot = RigAction("Shot", 10, "AimShot", 0.2f);
        attack = RigAction("Attack", 10);
        // Shot has the same priority as attack and would otherwise replace it, so a refusal can
        // only come from this list.
        attack->CancelActionIdsWhilePlaying = std::vector<std::string>{"Shot"};
        land = RigAction("Land", 5);
        for (const auto& action : {idle, walk, shot, attack, land}) controller->Add(action);
        // Activated only once the controller is wired and holds its actions, so that it does not
        // come to life half set up.
        rig->root->SetActive(true);
        // Published lists in the tests begin with an empty id, the state before any action has
        // started.
        controller->OnStateChanged().Subscribe([this](const std::string& id) { published.push_back(id); });
    }
    std::string Playing() const { return rig->animator->GetCurrentAnimatorStateInfo(0).name; }
    // Measured in lengths of the state, not in seconds.
    float PlayedTime() const { return rig->animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    std::unique_ptr<Orvik::Testing::AnimationRig> rig;
    BaseAnimTestController* controller = nullptr;
    // Kept as shared pointers because the controller tells actions apart by their record, not just
    // by id; several tests pass a copy to show the difference.
    std::shared_ptr<CharacterAnimationAction> idle, walk, shot, attack, land;
    std::vector<std::string> published;
};

TEST_F(BaseAnimControllerTest, ALowerActionWaitsAndResumesWhenTheHigherOneEnds) {
    controller->StartAction(shot, true);
    controller->StartAction(idle, true);
    EXPECT_EQ(controller->CurrentActionId(), "Shot");
    EXPECT_EQ(controller->CurrentPriority(), 10);
    // A second action of the waiting priority replaces the first.
    controller->StartAction(walk, true);
    ASSERT_NE(controller->EntryAt(0), nullptr);
    EXPECT_EQ(controller->EntryAt(0)->action, walk);

    // Ends the playing priority, so the highest waiting entry takes over. That is walk, since idle
    // was replaced while waiting.
    controller->ResetPriority(10);
    EXPECT_EQ(controller->CurrentActionId(), "Walk");
    EXPECT_EQ(controller->CurrentPriority(), 0);
    RunFrames(1);
    EXPECT_EQ(Playing(), "Walk");
    // Idle is missing because an action that only waits is not published.
    EXPECT_EQ(published, (std::vector<std::string>{"", "Shot", "Walk"}));
}

TEST_F(BaseAnimControllerTest, ResettingAPriorityBelowTheTopOnlyForgetsIt) {
    controller->StartAction(idle, true);
    controller->StartAction(land, true);
    controller->StartAction(shot, true);
    // Priority 5 is neither the top nor the lowest, so removing it must not disturb what plays.
    controller->ResetPriority(5);
    EXPECT_EQ(controller->EntryAt(5), nullptr);
    EXPECT_EQ(controller->CurrentPriority(), 10);
    EXPECT_EQ(controller->CurrentActionId(), "Shot");
    // Ending the top falls to the highest left, not to the one forgotten.
    controller->ResetPriority(10);
    EXPECT_EQ(controller->CurrentActionId(), "Idle");
    controller->ResetPriorityLessThan(1);
    // Priority 0 is also what an empty controller reports, so the entry itself has to be checked
    // to see that idle is gone.
    EXPECT_EQ(controller->CurrentPriority(), 0);
    EXPECT_EQ(controller->EntryAt(0), nullptr);
}

TEST_F(BaseAnimControllerTest, TheSameActionOnTheSameStateOnlySwapsTheRecordUnlessAllowed) {
    controller->StartAction(walk, true);
    RunFrames(20);
    rig->animator->speed = 0.5f;  // as a velocity-driven speed would leave it
    auto copy = std::make_shared<CharacterAnimationAction>(*walk);
    copy->Scale = 3.0f;
    // The id and state match and AllowSameState is not set, so only the current record changes.
    // The Scale of 3 is not applied, and the false passed here does not replace the keep flag from
    // the first start.
    controller->StartAction(copy, false);
    EXPECT_EQ(controller->CurrentActionPtr(), copy);
    EXPECT_EQ(controller->EntryAt(0)->action, walk) << "the map keeps the earlier record";
    EXPECT_TRUE(controller->CurrentKeepEndFrame());
    EXPECT_FLOAT_EQ(rig->animator->speed, 0.5f);
    EXPECT_GT(PlayedTime(), 0.2f);

    // Allowed, it restarts from the beginning at once (the same Id never cross-fades).
    auto again = std::make_shared<CharacterAnimationAction>(*walk);
    again->AllowSameState = true;
    again->BlendTime = 0.5f;
    controller->StartAction(again, true);
    EXPECT_FALSE(rig->animator->IsInTransition(0));
    EXPECT_EQ(PlayedTime(), 0.0f);
    EXPECT_FLOAT_EQ(rig->animator->speed, 1.0f);
    // The id was published once only: neither the swap nor the restart changed it.
    EXPECT_EQ(published, (std::vector<std::string>{"", "Walk"}));
}

TEST_F(BaseAnimControllerTest, ACancelListRefusesItsActionsUntilTheStateHasPlayedThrough) {
    controller->StartAction(attack, true);
    RunFrames(1);
    controller->StartAction(shot, true);
    EXPECT_EQ(controller->CurrentActionId(), "Attack");
    EXPECT_EQ(controller->EntryAt(10)->action, attack) << "a refusal changes nothing";
    // At 60 frames a second this is about 0.53 seconds, past the attack's 0.5. The list then no
    // longer applies, although attack is still the current action.
    RunFrames(32);  // the half-second attack has ended and holds its last frame
    EXPECT_TRUE(controller->IsCurrentActionEnd());
    controller->StartAction(shot, true);
    EXPECT_EQ(controller->CurrentActionId(), "Shot");
}

TEST_F(BaseAnimControllerTest, KeepEndFrameDecidesWhetherAnActionEndsByItself) {
    controller->StartAction(idle, true);
    // Passing false lets land end by itself and hand over to the waiting idle. With true, as
    // below, the finished landing stays current until it is ended.
    controller->StartAction(land, false);
    RunFrames(25);  // the quarter-second landing is over
    EXPECT_EQ(controller->CurrentActionId(), "Idle");
    controller->StartAction(land, true);
    RunFrames(25);
    EXPECT_EQ(controller->CurrentActionId(), "Land");
    EXPECT_TRUE(controller->IsCurrentActionEnd());
    // The held landing ends with its own record only; a copy of it changes nothing.
    controller->EndAction(std::make_shared<CharacterAnimationAction>(*land));
    EXPECT_EQ(controller->CurrentActionId(), "Land");
    // The very record that was started is needed to end it; then idle, waiting since the first
    // line, comes back.
    controller->EndAction(land);
    EXPECT_EQ(controller->CurrentActionId(), "Idle");
}

TEST_F(BaseAnimControllerTest, AimIKSwitchesReplayTheAimStateOnlyForActionsThatHaveOne) {
    controller->StartAction(idle, true);
    RunFrames(10);
    // Switching to the aim state restarts it from the beginning without a cross-fade, and
    // switching back below does the same for the plain state.
    controller->EnableAimIK();
    EXPECT_TRUE(controller->AimIKActive());
    EXPECT_EQ(controller->CurrentAnimatorState(), "AimIdle");
    EXPECT_FALSE(rig->animator->IsInTransition(0));
    EXPECT_EQ(Playing(), "AimIdle");
    EXPECT_EQ(PlayedTime(), 0.0f);
    EXPECT_EQ(rig->aimIK->solver.target.get(), rig->target);
    RunFrames(10);
    controller->DisableAimIK();
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_EQ(PlayedTime(), 0.0f);

    controller->StartAction(walk, true);
    RunFrames(10);
    controller->EnableAimIK();
    controller->DisableAimIK();
    EXPECT_EQ(Playing(), "Walk");
    // Ten frames are about 0.17 seconds. Progress above 0.1 shows that walk, which has no aim
    // state, was not restarted by either switch.
    EXPECT_GT(PlayedTime(), 0.1f);
}

TEST_F(BaseAnimControllerTest, TheAimWeightFollowsTheCrossFadeAndReadinessWaitsForIt) {
    controller->StartAction(walk, true);
    controller->EnableAimIK();
    RunFrames(1);
    EXPECT_TRUE(controller->IsReadyToAction()) << "an action without aim state is ready at once";
    EXPECT_EQ(controller->AimIKWeight(), 0.0f);

    // Shot cross-fades into its aim state over 0.2 s: the weight is the aim state's share.
    controller->StartAction(shot, false);
    EXPECT_EQ(controller->CurrentAnimatorState(), "Shot") << "chosen by the action playing before, which had no aim state";
    // Idle first waits below shot and comes up when priority 10 is reset. It has an aim state, so
    // the next shot is started from an aiming action and takes AimShot.
    controller->StartAction(idle, true);
    controller->ResetPriority(10);
    controller->EnableAimIK();
    controller->StartAction(shot, false);
    EXPECT_EQ(controller->CurrentAnimatorState(), "AimShot");
    std::vector<float> weights;
    // Six frames are about 0.1 seconds, half of the 0.2 second blend, so the weight is read while
    // the fade is still going on.
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        weights.push_back(controller->AimIKWeight());
        if (rig->animator->IsInTransition(0)) {
            const auto next = rig->animator->GetNextAnimatorClipInfo(0);
            ASSERT_EQ(next.size(), 1u);
            // Both sides are aim states, so the weight is their summed share: 1.
            EXPECT_NEAR(controller->AimIKWeight(), 1.0f, 1e-4);
        }
    }
    // The solver must receive the same weight that the controller reports.
    EXPECT_FLOAT_EQ(rig->aimIK->solver.GetIKPositionWeight(), controller->AimIKWeight());
    EXPECT_TRUE(controller->IsReadyToAction());
}

TEST_F(BaseAnimControllerTest, FadingFromAPlainStateTheAimWeightRisesWithTheBlend) {
    controller->StartAction(walk, true);
    RunFrames(1);
    auto aimedWalk = RigAction("AimedWalk", 0, "AimIdle", 0.2f);
    // The state for a new action is chosen by the action playing before, and walk has no aim
    // state. Making the plain state AimIdle as well is what gives a fade from a plain state into
    // an aim state.
    aimedWalk->State = "AimIdle";
    controller->Add(aimedWalk);
    controller->EnableAimIK();
    controller->StartAction(aimedWalk, true);
    ASSERT_TRUE(rig->animator->IsInTransition(0));
    // Below any real weight, so the first frame of the fade counts as rising.
    float before = -1.0f;
    int rising = 0;
    while (rig->animator->IsInTransition(0)) {
        RunFrames(1);
        // The frame just run may have finished the fade, and then there is no next clip to read a
        // weight from.
        if (!rig->animator->IsInTransition(0)) break;
        const float share = rig->animator->GetNextAnimatorClipInfo(0)[0].weight;
        EXPECT_NEAR(controller->AimIKWeight(), share, 1e-4);
        EXPECT_FALSE(controller->IsReadyToAction()) << "not ready while the weight is below 1";
        if (controller->AimIKWeight() > before) ++rising;
        // Below full weight the solver aims along the body's forward, seen from the aimed bone.
        const auto forward = rig->hand->InverseTransformDirection(rig->root->transform()->forward());
        EXPECT_NEAR((rig->aimIK->solver.axis - forward).magnitude(), 0.0f, 1e-4);
        before = controller->AimIKWeight();
    }
    // The 0.2 second blend takes about 12 frames, so five rising steps leave room for how the
    // frames fall.
    EXPECT_GE(rising, 5);
    RunFrames(1);
    EXPECT_EQ(controller->AimIKWeight(), 1.0f);
    EXPECT_TRUE(controller->IsReadyToAction());
    // At full weight the solver is back on its own axis instead of the body's forward.
    EXPECT_EQ(rig->aimIK->solver.axis, Platform::Math::Vector3(0, 1, 0));
}

TEST_F(BaseAnimControllerTest, SpeedAndReverseGoThroughTheSpeedMultiplier) {
    auto reversed = RigAction("Walk", 3);
    reversed->Reverse = true;
    reversed->Scale = 1.5f;
    controller->StartAction(reversed, true);
    // The animator speed stays positive and carries only the scale; the direction is in the
    // SpeedMultiplier parameter, -1 for reverse.
    EXPECT_FLOAT_EQ(rig->animator->speed, 1.5f);
    EXPECT_FLOAT_EQ(rig->animator->GetFloat("SpeedMultiplier"), -1.0f);
    // With the multiplier off, the call below must leave the speed at 1.5 instead of applying 4.
    controller->speedMultiplierEnabled = false;
    controller->SetAnimationSpeed(4.0f);
    EXPECT_FLOAT_EQ(rig->animator->speed, 1.5f);
}

TEST_F(BaseAnimControllerTest, WithItsModelInactiveTheControllerStillArbitratesButPlaysNothing) {
    RunFrames(1);
    auto* hidden = Platform::Core::GameObject::Create("Hidden");
    // The animator sits on an inactive object but shares the rig's states, so only the inactivity
    // can keep it from playing.
    hidden->SetActive(false);
    auto* offAnimator = hidden->AddComponent<Platform::Animation::Animator>();
    offAnimator->runtimeAnimatorController = rig->animator->runtimeAnimatorController;
    controller->animator = offAnimator;
    controller->StartAction(shot, true);
    EXPECT_EQ(controller->CurrentActionId(), "Shot");
    EXPECT_EQ(controller->CurrentPriority(), 10);
    EXPECT_FLOAT_EQ(offAnimator->speed, 1.0f);
    // Changes the record the controller holds, so both the scale and the speed passed below differ
    // from 1 and would show if either reached the animator.
    shot->Scale = 2.0f;
    controller->SetAnimationSpeed(2.0f);
    EXPECT_FLOAT_EQ(offAnimator->speed, 1.0f);
}

TEST_F(BaseAnimControllerTest, DisablingForgetsTheCurrentActionButKeepsTheWaitingOnes) {
    controller->StartAction(idle, true);
    controller->StartAction(shot, true);
    // The current action and its priority are cleared, but the entries filed by priority stay, so
    // shot is still found at 10.
    controller->SetEnabled(false);
    EXPECT_FALSE(rig->animator->enabled());
    EXPECT_EQ(controller->CurrentPriority(), 0);
    EXPECT_EQ(controller->CurrentActionId(), "");
    EXPECT_NE(controller->EntryAt(10), nullptr);
    controller->SetEnabled(true);
    EXPECT_TRUE(rig->animator->enabled());
    // Enabling again does not start a waiting entry by itself; the last published id is still the
    // empty one.
    EXPECT_EQ(published.back(), "");
}

TEST_F(BaseAnimControllerTest, TheHeldWeaponShowsOrHidesWithEachActionStarted) {
    auto* kit = Platform::Core::GameObject::Create("Kit")->AddComponent<Orvik::Battle::MedicalKit>();
    controller->SetWeapon(kit);
    // A new record without the cancel list of the shared attack, so shot may replace it further
    // down.
    auto hiding = RigAction("Attack", 10);
    hiding->HideWeapon = true;
    controller->StartAction(hiding, true);
    EXPECT_FALSE(kit->WeaponVisible());
    // Only swapping the record leaves the weapon as it was.
    auto swapped = std::make_shared<CharacterAnimationAction>(*hiding);
    swapped->HideWeapon = false;
    controller->StartAction(swapped, true);
    EXPECT_FALSE(kit->WeaponVisible());
    controller->StartAction(shot, true);
    EXPECT_TRUE(kit->WeaponVisible());
    // Without a weapon the step is skipped.
    controller->SetWeapon(nullptr);
    // Starting the hiding action would hide a held weapon. The kit was let go just before, so it
    // has to stay visible.
    controller->StartAction(hiding, true);
    EXPECT_TRUE(kit->WeaponVisible());
}

}  // namespace
