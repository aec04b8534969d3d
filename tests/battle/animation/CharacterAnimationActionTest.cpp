/*
 * Checks the records that describe one animation and the two composites that build such a record
 * for each move direction. The records are compared by Id, by the number given to that Id and by
 * the hashes of their state names. The composites are asked both by direction and by a full Id
 * such as "AimWalk_Left", the form in which an action can be looked up again later. No engine or
 * animator object is created; the tests work on plain values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "src/battle/body/CharacterAnimationAction.h"
#include "src/battle/body/CharacterFloatingMoveAnimationActionComposite.h"
#include "src/battle/body/CharacterMoveAnimationActionComposite.h"

namespace {

using Orvik::Battle::CharacterAnimationAction;
using Orvik::Battle::CharacterFloatingMoveAnimationActionComposite;
using Orvik::Battle::CharacterMoveAnimationActionComposite;

// Leaves every field but the Id at its default, so a test sees the effect of the Id alone.
CharacterAnimationAction ActionTestWithId(std::string id) {
    CharacterAnimationAction action;
    action.Id = std::move(id);
    return action;
}

TEST(CharacterAnimationActionTest, IdsAreNumberedInTheOrderTheyAreFirstAsked) {
    // Numbers are per process: compare with the counter as it stands.
    const int next = CharacterAnimationAction::HashValue;
    auto a = ActionTestWithId("ActionTest_A");
    auto b = ActionTestWithId("ActionTest_B");
    EXPECT_EQ(a.IdHash(), next);
    EXPECT_EQ(b.IdHash(), next + 1);
    EXPECT_EQ(ActionTestWithId("ActionTest_A").IdHash(), next) << "an equal Id gets the same number";
    // Stands after the checks of A and B because the empty Id may take a number here for the first
    // time, which would shift theirs.
    EXPECT_EQ(CharacterAnimationAction().IdHash(), ActionTestWithId("").IdHash()) << "no Id is the empty Id";

    // Two records of one Id match each other, whatever else differs.
    auto other = ActionTestWithId("ActionTest_A");
    other.State = "Else";
    EXPECT_TRUE(a.Match(other));
    EXPECT_FALSE(a.Match(b));
    EXPECT_TRUE(a.Match(std::string("ActionTest_A")));
}

TEST(CharacterAnimationActionTest, StateHashesAreTheAnimatorsNameHashes) {
    auto action = ActionTestWithId("ActionTest_Hash");
    action.State = "Run";
    action.AimIKState = "AimRun";
    EXPECT_EQ(action.StateHash(), Platform::Animation::Animator::StringToHash("Run"));
    EXPECT_EQ(action.AimIKStateHash(), Platform::Animation::Animator::StringToHash("AimRun"));
    EXPECT_TRUE(action.AimIKAcceptable());
    action.AimIKState.clear();
    EXPECT_FALSE(ActionTestWithId("x").AimIKAcceptable());
}

TEST(CharacterAnimationActionTest, AMoveCompositeMakesAFreshActionPerDirection) {
    CharacterMoveAnimationActionComposite walk;
    // Serves as the prefix of each direction's Id: "AimWalk" with Forward gives "AimWalk_Forward".
    walk.Id = "AimWalk";
    walk.ForwardState = "WalkF";
    walk.AimIKForwardState = "AimWalkF";
    walk.AimIKBackState = "AimWalkB";  // no plain back state
    walk.BackStateReverse = true;
    walk.LeftState = "WalkL";
    walk.RightState = "WalkR";
    walk.Priority = 4;
    walk.ScaleByVelocity = true;
    walk.Scale = 1.25f;
    walk.BlendTime = 0.1f;
    walk.ForwardMoveOnly = true;

    auto forward = walk.Forward();
    EXPECT_EQ(forward->Id, "AimWalk_Forward");
    EXPECT_EQ(forward->State, "WalkF");
    EXPECT_EQ(forward->AimIKState, "AimWalkF");
    EXPECT_EQ(forward->Priority, 4);
    EXPECT_TRUE(forward->ScaleByVelocity);
    EXPECT_FLOAT_EQ(forward->Scale, 1.25f);
    EXPECT_FLOAT_EQ(forward->BlendTime, 0.1f);
    EXPECT_TRUE(forward->ForwardMoveOnly);
    EXPECT_FALSE(forward->IsExclusiveAction);
    EXPECT_FALSE(forward->CancelActionIdsWhilePlaying.has_value());

    auto back = walk.Back();
    EXPECT_EQ(back->State, "AimWalkB") << "a direction without plain state plays its aimed one";
    EXPECT_TRUE(back->Reverse);
    // Compares the pointers, not the contents. Code that wants to recognise a direction it started
    // earlier has to compare Ids.
    EXPECT_NE(walk.Forward(), forward) << "every call is a new record";

    struct Case {
        std::string id;
        bool matches;
        std::string got;
    };
    // GetAction answers even when Match says no: "AimWalk_Up" and the bare "AimWalk" both come
    // back as the right-hand action. A caller that must tell unknown Ids apart asks Match first.
    for (const auto& c : {Case{"AimWalk_Forward", true, "AimWalk_Forward"}, Case{"AimWalk_Back", true, "AimWalk_Back"},
                          Case{"AimWalk_Left", true, "AimWalk_Left"}, Case{"AimWalk_Right", true, "AimWalk_Right"},
                          Case{"AimWalk_Up", false, "AimWalk_Right"}, Case{"AimWalk", false, "AimWalk_Right"}}) {
        EXPECT_EQ(walk.Match(c.id), c.matches) << c.id;
        EXPECT_EQ(walk.GetAction(c.id)->Id, c.got) << c.id;
    }
}

TEST(CharacterAnimationActionTest, AFloatingCompositePrefixesItsAimStates) {
    CharacterFloatingMoveAnimationActionComposite floating;
    floating.Id = "Float";
    floating.ForwardState = "FloatF";
    floating.RiseState = "Rise";
    floating.DownState = "Down";
    floating.DownStateReverse = true;
    // ForwardState is already set here, yet without a prefix there is no aimed state to play.
    EXPECT_FALSE(floating.AimIKAcceptable());
    EXPECT_EQ(floating.Forward()->AimIKState, "");
    floating.IKPrefix = "IK";
    EXPECT_TRUE(floating.AimIKAcceptable());
    EXPECT_EQ(floating.Forward()->AimIKState, "IKFloatF");
    EXPECT_EQ(floating.Rise()->Id, "Float_Rise");
    EXPECT_TRUE(floating.Down()->Reverse);
    EXPECT_TRUE(floating.Match("Float_Down"));
    EXPECT_EQ(floating.GetAction("Float_Rise")->Id, "Float_Rise");
    // The fallback for an unknown direction is Down here, where the walking composite falls back
    // to Right.
    EXPECT_EQ(floating.GetAction("Float_Sideways")->Id, "Float_Down");
}

}  // namespace
