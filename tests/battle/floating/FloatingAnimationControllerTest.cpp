/*
 * Checks which animation action the floater, killer and immortal killer controllers choose for a
 * velocity, a call or a state id, and how fast the animator then plays. Each fixture builds a rig
 * with a list of known states, wires and fills its controllers, and activates the root last. A
 * move's playback speed is expected to be the velocity over a base speed, kept within limits and
 * in some states scaled further. State ids join a composite's id with a direction, while the
 * animator states come from a prefix of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "src/battle/body/FloaterCharacterAnimationController.h"
#include "src/battle/body/ImmortalKillerCharacterAnimationController.h"
#include "src/battle/body/KillerCharacterAnimationController.h"
#include "tests/battle/animation/AnimationTestRig.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterFloatingMoveAnimationActionComposite;
using Battle::CharacterMoveAnimationActionComposite;
using Battle::FloaterCharacterAnimationController;
using Battle::ImmortalKillerCharacterAnimationController;
using Battle::KillerCharacterAnimationController;
using Platform::Math::Vector3;

// Metres per second in one km/h, 1 / 3.6. The speed bases are set in km/h and velocities are in
// m/s.
constexpr float FloatAnimKmh = 0.2777778f;

// The id and the prefix are separate: "QuietWalk" with the prefix "Walk" gives the action
// "QuietWalk_Forward", which plays "WalkForward". The controller reports the first as its action
// and the second as its animator state.
CharacterMoveAnimationActionComposite FloatAnimWalkComposite(const std::string& id, const std::string& prefix) {
    CharacterMoveAnimationActionComposite composite;
    composite.Id = id;
    composite.ForwardState = prefix + "Forward";
    composite.BackState = prefix + "Back";
    composite.LeftState = prefix + "Left";
    composite.RightState = prefix + "Right";
    composite.ScaleByVelocity = true;
    return composite;
}

// Takes the floater type, and the killer is passed too, as it derives from it. Both get equal
// actions, so differences between them in the tests come from their own rules. The number given to
// RigAction is the priority: Skill, at 4, is the entry a replayed move has to clear.
void FloatAnimFill(FloaterCharacterAnimationController& controller) {
    controller.quietIdleAction = RigAction("QuietIdle", 0);
    controller.quietStartAction = RigAction("QuietStart", 0);
    controller.quietEndAction = RigAction("QuietEnd", 0);
    controller.walkActionComposite = FloatAnimWalkComposite("QuietWalk", "Walk");
    controller.dyingAction = RigAction("Dying", 5);
    controller.idleAction = RigAction("Idle", 0);
    auto& move = controller.moveActionComposite;
    move.Id = "Float";
    move.ForwardState = "FloatForward";
    move.BackState = "FloatBack";
    move.LeftState = "FloatLeft";
    move.RightState = "FloatRight";
    move.RiseState = "FloatRise";
    // The vertical speed must reach the region of 1 before rising or sinking takes over; the
    // scales of 0.5 and 2 differ so that a mix-up between the two directions shows in the playback
    // speed.
    move.RiseThreshold = 1.0f;
    move.RiseScale = 0.5f;
    move.DownState = "FloatDown";
    move.DownThreshold = 1.0f;
    move.DownScale = 2.0f;
    move.ScaleByVelocity = true;
    controller.damageAction = RigAction("Damage", 3);
    controller.skillAction = RigAction("Skill", 4);
    controller.poseAction = RigAction("Pose", 0);
    controller.walkSpeedBase = 6.0f;  // unlike the floating base, so the two rules differ
}

// One list serves all three controllers. It has no left or right states, and for the immortal
// killer's moves just the forward ones, so the tests expect moves that stay within these.
std::shared_ptr<Platform::Animation::AnimatorController> FloatAnimStates() {
    return MakeRigController({{"QuietIdle"}, {"QuietStart"}, {"QuietEnd"}, {"WalkForward"}, {"WalkBack"}, {"Dying"},
                              {"Idle"}, {"FloatForward"}, {"FloatBack"}, {"FloatRise"}, {"FloatDown"}, {"Damage"},
                              {"Skill"}, {"Pose"}, {"Catch"}, {"Possession"}, {"Psychology"}, {"Rise"}, {"Fall"},
                              {"Melee"}, {"Stun"}, {"IKWalkForward"}, {"IKRunForward"}});
}

class FloaterAnimControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Components are added and filled before the root is activated, so the controllers have
        // their actions by the time they run.
        rig = std::make_unique<AnimationRig>(FloatAnimStates());
        floater = rig->root->AddComponent<FloaterCharacterAnimationController>();
        rig->Wire(*floater);
        FloatAnimFill(*floater);
        killer = rig->root->AddComponent<KillerCharacterAnimationController>();
        rig->Wire(*killer);
        FloatAnimFill(*killer);
        // Set on the killer alone; the floater is expected to refuse these ids.
        killer->catchAction = RigAction("Catch", 2);
        killer->possessionAction = RigAction("Possession", 2);
        killer->psychologyAction = RigAction("Psychology", 2);
        rig->root->SetActive(true);
    }
    float Speed() const { return rig->animator->speed; }

    std::unique_ptr<AnimationRig> rig;
    FloaterCharacterAnimationController* floater = nullptr;
    KillerCharacterAnimationController* killer = nullptr;
};

TEST_F(FloaterAnimControllerTest, FloatingMovePicksTheStateFromTheVelocityAndScalesIt) {
    const float base = 3 * FloatAnimKmh;
    // With a base of 0.833 m/s, rising at 1.5 gives 1.5 / 0.833 * 0.5 = 0.9. Sinking plays at the
    // minimum 0.2 times the down scale 2 = 0.4, whether at -5 or -40. Forward at 1.25 gives 1.5,
    // and at 10 the ratio of 12 is cut to 2.5. At rest the back state plays at the minimum of 0.2,
    // and a vertical speed of 0.5 is too little to leave the horizontal states.
    struct Case {
        Vector3 velocity;
        const char* state;
        float speed;
    };
    // Each case after a first forward move, so the floating range is the one selected.
    for (const Case& k : {Case{{0, -5, 0}, "Float_Down", 0.2f * 2}, Case{{0, -40, 3}, "Float_Down", 0.2f * 2},
                          Case{{0, 1.5f, 0}, "Float_Rise", 1.5f / base * 0.5f},
                          Case{{0, 1.2f, 0}, "Float_Rise", 1.2f / base * 0.5f}, Case{{0, 0, 0}, "Float_Back", 0.2f},
                          Case{{0, 0.5f, 1.25f}, "Float_Forward", 1.25f / base},
                          Case{{1.0f, -0.5f, -1.0f}, "Float_Back", std::sqrt(2.0f) / base},
                          Case{{0, 0, 10}, "Float_Forward", 2.5f}}) {
        floater->Move({0, 0, 1});
        floater->Move(k.velocity);
        EXPECT_EQ(floater->CurrentActionId(), k.state) << k.velocity.x << "," << k.velocity.y << "," << k.velocity.z;
        EXPECT_NEAR(Speed(), k.speed, 1e-4f) << k.state << " at " << k.velocity.y;
        // The base does not change with the state: scaling for rise and sink applies to the
        // playback speed alone.
        EXPECT_NEAR(floater->CurrentBaseSpeed(), base, 1e-5f);
    }
}

TEST_F(FloaterAnimControllerTest, QuietMoveWalksForwardOrBackAndTheSpeedRuleFollowsWhatPlays) {
    const float walkBase = 6 * FloatAnimKmh;
    floater->QuietMove({0, 0, 1});
    EXPECT_EQ(floater->CurrentActionId(), "QuietWalk_Forward");
    EXPECT_EQ(floater->CurrentAnimatorState(), "WalkForward");
    floater->QuietMove({0.5f, 0, 0});
    EXPECT_EQ(floater->CurrentActionId(), "QuietWalk_Back") << "no forward component";
    EXPECT_NEAR(floater->CurrentBaseSpeed(), walkBase, 1e-5f);

    // Walking: the horizontal speed over the walk base.
    floater->UpdateVelocity({0, -3, 2.5f});
    // 2.5 / 1.667 = 1.5; the fall of -3 plays no part while walking.
    EXPECT_NEAR(Speed(), 2.5f / walkBase, 1e-4f);
    // Floating: the same velocity sinks, at the floating minimum times the down scale.
    floater->Move({0, -3, 2.5f});
    // The same call with the same velocity now gives 0.4 instead of 1.5, because the rule is taken
    // from the range that is playing.
    floater->UpdateVelocity({0, -3, 2.5f});
    EXPECT_NEAR(Speed(), 0.2f * 2, 1e-4f);
}

TEST_F(FloaterAnimControllerTest, StateIdsReplayOnlyTheControllersOwnActions) {
    // The floater has a pose action from the fill, so the refusal lies in its rule for ids and not
    // in a missing action. Nothing has played yet, hence the empty id.
    floater->SetStateById("Pose");
    EXPECT_EQ(floater->CurrentActionId(), "") << "a floating mob never replays the pose";
    killer->SetStateById("Pose");
    EXPECT_EQ(killer->CurrentActionId(), "Pose");

    // Puts an action of priority 4 in place; the move replayed next has priority 0 and would stay
    // hidden beneath it if it were not dropped.
    floater->Skill();
    ASSERT_EQ(floater->CurrentActionId(), "Skill");
    // A replayed move state drops what was held and takes the floating range.
    floater->SetStateById("Float_Down");
    EXPECT_EQ(floater->CurrentActionId(), "Float_Down");
    EXPECT_EQ(floater->CurrentPriority(), 0);
    EXPECT_EQ(floater->EntryAt(4), nullptr);
    EXPECT_NEAR(floater->CurrentBaseSpeed(), 3 * FloatAnimKmh, 1e-5f);
    // Replaying a quiet walk also switches the range, so the base goes from 3 to 6 km/h.
    floater->SetStateById("QuietWalk_Back");
    EXPECT_EQ(floater->CurrentAnimatorState(), "WalkBack");
    EXPECT_NEAR(floater->CurrentBaseSpeed(), 6 * FloatAnimKmh, 1e-5f);
    floater->SetStateById("Dying");
    EXPECT_EQ(floater->CurrentActionId(), "Dying");
    // Actions that are not moves have a base of 1 and do not keep the one of the walk before.
    EXPECT_FLOAT_EQ(floater->CurrentBaseSpeed(), 1.0f);

    // The same id goes to both controllers: the floater must not take it up, the killer must.
    for (const char* id : {"Catch", "Possession", "Psychology"}) {
        floater->SetStateById(id);
        EXPECT_NE(floater->CurrentActionId(), id);
        killer->SetStateById(id);
        EXPECT_EQ(killer->CurrentActionId(), id);
    }
}

TEST_F(FloaterAnimControllerTest, TheKillersCatchAndPossessionHoldTheirLastFrame) {
    killer->Idle();
    killer->Catch();
    EXPECT_EQ(killer->CurrentActionId(), "Catch");
    EXPECT_TRUE(killer->CurrentKeepEndFrame());
    killer->Possession();
    EXPECT_EQ(killer->CurrentActionId(), "Possession");
    EXPECT_TRUE(killer->CurrentKeepEndFrame());
    // All three actions share priority 2, so each replaces the one before. Holding the end frame
    // belongs to the action and must not carry over to this one.
    killer->Psychology();
    EXPECT_FALSE(killer->CurrentKeepEndFrame());
}

// The same kind of rig with a single controller. Stun has the highest priority here, 5, above
// melee and skill at 3 and the moves and idle at the bottom.
class ImmortalAnimControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rig = std::make_unique<AnimationRig>(FloatAnimStates());
        controller = rig->root->AddComponent<ImmortalKillerCharacterAnimationController>();
        rig->Wire(*controller);
        controller->psychologyAction = RigAction("Psychology", 2);
        controller->idleAction = RigAction("Idle", 0);
        controller->riseAction = RigAction("Rise", 0);
        controller->fallAction = RigAction("Fall", 0);
        controller->meleeAction = RigAction("Melee", 3);
        controller->skillAction = RigAction("Skill", 3);
        controller->stunAction = RigAction("Stun", 5);
        controller->poseAction = RigAction("Pose", 0);
        controller->walkActions = FloatAnimWalkComposite("IKWalk", "IKWalk");
        controller->runActions = FloatAnimWalkComposite("IKRun", "IKRun");
        // In km/h, like the other bases: 6 is 1.667 m/s.
        controller->runSpeedBase = 6.0f;
        rig->root->SetActive(true);
    }
    float Speed() const { return rig->animator->speed; }

    std::unique_ptr<AnimationRig> rig;
    ImmortalKillerCharacterAnimationController* controller = nullptr;
};

TEST_F(ImmortalAnimControllerTest, ItMovesForwardWhateverTheDirectionAndRunsFromTheThreshold) {
    // 0.833 m/s. It is both the speed from which the run plays, itself included, and the base the
    // walk is divided by.
    const float threshold = 3.0f * FloatAnimKmh;
    // Walking at 0.5 plays at 0.5 / 0.833 = 0.6. At the threshold the run starts at 0.833 / 1.667
    // = 0.5, and at 3 m/s it plays at 1.8. A horizontal speed of 0.1 would give 0.12 and is raised
    // to 0.2. Rise and fall play at 1 whatever the vertical speed.
    struct Case {
        Vector3 velocity;
        const char* action;
        float speed;
    };
    for (const Case& k : {Case{{0, 0, -0.5f}, "IKWalk_Forward", 0.5f / threshold},
                          Case{{0.5f, 0, 0}, "IKWalk_Forward", 0.5f / threshold},
                          Case{{0, 0, -threshold}, "IKRun_Forward", threshold / (6 * FloatAnimKmh)},
                          Case{{-3, 0, 0}, "IKRun_Forward", 3 / (6 * FloatAnimKmh)},
                          Case{{0, 0.2f, 0.1f}, "IKWalk_Forward", 0.2f},  // below the rise threshold
                          Case{{0, 1.0f, 0}, "Rise", 1.0f},
                          Case{{0, -20.0f, 0}, "Fall", 1.0f}}) {
        // There is no reset between cases, so each one also has to replace the action of the case
        // before.
        controller->Move(k.velocity);
        EXPECT_EQ(controller->CurrentActionId(), k.action) << k.velocity.x << "," << k.velocity.y << "," << k.velocity.z;
        EXPECT_NEAR(Speed(), k.speed, 1e-4f) << k.action;
    }
}

TEST_F(ImmortalAnimControllerTest, GoingDownPlaysTheStunAndOnlyItsOwnEndEndsEachAction) {
    // Idle first, so there is an action to come back to when the stun or the melee ends.
    controller->Idle();
    controller->Dying();
    EXPECT_EQ(controller->CurrentActionId(), "Stun");
    controller->MeleeEnd();
    EXPECT_EQ(controller->CurrentActionId(), "Stun") << "not a melee";
    controller->StunEnd();
    EXPECT_EQ(controller->CurrentActionId(), "Idle");

    controller->Melee(2);
    EXPECT_EQ(controller->CurrentActionId(), "Melee");
    // The other way round from above: the end of a stun must not cut a melee short.
    controller->StunEnd();
    EXPECT_EQ(controller->CurrentActionId(), "Melee");
    controller->MeleeEnd();
    EXPECT_EQ(controller->CurrentActionId(), "Idle");
}

TEST_F(ImmortalAnimControllerTest, StateIdsReplayActionsAndForwardMoves) {
    // The id "IKRun_Forward" has an underscore and the animator state "IKRunForward" has none; the
    // replay has to translate one into the other.
    controller->SetStateById("IKRun_Forward");
    EXPECT_EQ(controller->CurrentAnimatorState(), "IKRunForward");
    EXPECT_NEAR(controller->CurrentBaseSpeed(), 6 * FloatAnimKmh, 1e-5f);
    controller->SetStateById("Pose");
    EXPECT_EQ(controller->CurrentActionId(), "Pose");
    EXPECT_FLOAT_EQ(controller->CurrentBaseSpeed(), 1.0f);
    // An unknown id changes nothing, so the pose goes on.
    controller->SetStateById("Unknown");
    EXPECT_EQ(controller->CurrentActionId(), "Pose");
}

}  // namespace
}  // namespace Orvik::Testing
