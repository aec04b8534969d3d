/*
 * Checks the tasks that pick, promote, attack or drop a target, and those that set the mood or the
 * movement mode. The tests put the brain into a state by hand, evaluate the loaded task with Tick,
 * and read the result from the brain or from its records of attacks and look points. Several tests
 * evaluate one loaded task more than once with the state changed in between, which shows what is
 * read anew and what is kept from the start.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/battle/character/CharacterMovement.h"
#include "tests/battle/aitasks/AiTaskStage.h"

namespace {

using namespace Orvik::Testing;
using Orvik::Battle::CharacterMovement;

class TargetTaskTest : public AiTaskStageFixture {
protected:
    // Four ahead on +z unless the test needs another place, such as off to the side to tell one
    // look point from another.
    Orvik::Battle::CharacterBehaviour* Survivor(const Vector3& position = {0, 0, 4}) {
        return MakeCharacter("Survivor", position, Orvik::MasterData::InGameCharacterRole::Survivor);
    }
};

TEST_F(TargetTaskTest, AttackStartedWhileItCannotAttackFailsWithoutPressing) {
    // The refusal has to come before the press, so the record of attacks must stay empty.
    brain->canAttack = false;
    LoadTask("Attack");
    EXPECT_EQ(Tick(), TaskStatus::Failure);
    EXPECT_TRUE(brain->attacks.empty());
}

TEST_F(TargetTaskTest, AttackPressesOnceAndRunsUntilTheAttackIsOver) {
    brain->canAttack = true;
    LoadTask("Attack", R"({"TriggerDuration": 0.25})");
    EXPECT_EQ(Tick(), TaskStatus::Running);
    // The record holds the trigger duration of each press, so this checks the passed setting and
    // the count together.
    EXPECT_EQ(brain->attacks, (std::vector<float>{0.25f}));
    brain->canAttack = false;  // kept from the start: it no longer matters
    EXPECT_EQ(Tick(), TaskStatus::Running) << "still attacking";
    // Ends the attack by hand. Only this flag lets the task succeed, and the single record
    // afterwards shows that three evaluations pressed once.
    brain->IsAttackTriggering = false;
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(brain->attacks.size(), 1u);
}

TEST_F(TargetTaskTest, StartApproachingPromotesTheCandidateAndFailsWithoutOne) {
    LoadTask("StartApproaching");
    EXPECT_EQ(Tick(), TaskStatus::Failure);
    auto* survivor = Survivor();
    // The same loaded task failed just before, so a failure leaves nothing behind that blocks a
    // later candidate.
    brain->SetApproachingCandidate(survivor);
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(brain->ApproachingTarget(), survivor);
}

TEST_F(TargetTaskTest, GivingUpLooksAtTheTargetOnceAndDropsIt) {
    LoadTask("GiveUpApproachingEnemy");
    // Having no target to give up is a success, not a failure.
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_TRUE(brain->lookedAt.empty()) << "nothing to look at";
    brain->SetApproachingTarget(Survivor({4, 0, 0}));
    EXPECT_EQ(Tick(), TaskStatus::Success);
    // The record holds the target's position, here equal to where the survivor was placed, and
    // exactly one entry.
    EXPECT_EQ(brain->lookedAt, (std::vector<Vector3>{{4, 0, 0}}));
    EXPECT_FALSE(brain->HasApproachingTarget());
}

TEST_F(TargetTaskTest, ApproachFailsUnlessItsTargetIsACharacter) {
    LoadTask("Approach", R"({"Target": {"var": "Target"}})", R"([{"name": "Target", "type": "object"}])");
    EXPECT_EQ(Tick(), TaskStatus::Failure) << "none";
    // The variable now holds an object, but one without a character, which must fail just like an
    // empty variable.
    SetObject("Target", GameObject::Create("Crate"));
    EXPECT_EQ(Tick(), TaskStatus::Failure) << "no character";
    SetObject("Target", Survivor());
    EXPECT_EQ(Tick(), TaskStatus::Success);
}

TEST_F(TargetTaskTest, EaseCalmsTheMoodFully) {
    // Starts well away from zero; a single evaluation has to bring it to exactly 0, not ease it
    // step by step.
    brain->mood = Orvik::Battle::Mood(0.8f);
    LoadTask("Ease");
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(brain->Mood().EaseOrCaution, 0.0f);
}

// The literal is JSON text put into the parameters as it is, so a mode given by name carries its
// own quotes and one given by number does not.
struct TargetTaskMovementCase {
    const char* literal;
    CharacterMovement expected;
};

class TargetTaskMovementTest : public AiTaskStageFixture, public ::testing::WithParamInterface<TargetTaskMovementCase> {};

TEST_P(TargetTaskMovementTest, SetMovementSetsTheModeAndSucceedsAtOnce) {
    // Starts from a mode that no case expects, so a task that changed nothing would fail in each
    // of them.
    own->SetMovement(CharacterMovement::Dying);
    LoadTask("SetMovement", std::string(R"({"Movement": )") + GetParam().literal + "}");
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(own->Movement(), GetParam().expected);
}

// A mode may be given by name or by number, and 0 stands for Walk.
INSTANTIATE_TEST_SUITE_P(Modes, TargetTaskMovementTest,
                         ::testing::Values(TargetTaskMovementCase{R"("Sneak")", CharacterMovement::Sneak},
                                           TargetTaskMovementCase{R"("Run")", CharacterMovement::Run},
                                           TargetTaskMovementCase{"0", CharacterMovement::Walk}));

TEST_F(TargetTaskTest, SetMovementDefaultsToWalk) {
    // Starts from Run, so reaching Walk shows that the default was applied.
    own->SetMovement(CharacterMovement::Run);
    LoadTask("SetMovement");
    EXPECT_EQ(Tick(), TaskStatus::Success);
    EXPECT_EQ(own->Movement(), CharacterMovement::Walk);
}

// The distance of the held follow target along +z, and whether the task keeps it.
struct TargetTaskGiveUpCase {
    float followedAt;
    bool kept;
};

class TargetTaskGiveUpTest : public AiTaskStageFixture, public ::testing::WithParamInterface<TargetTaskGiveUpCase> {};

// Nobody is sensed here: the choice falls to the follow target already held.
TEST_P(TargetTaskGiveUpTest, SearchFollowTargetDropsOnlyAFollowTargetBeyondTheGiveUpDistance) {
    auto* leader = GameObject::Create("Leader");
    leader->transform()->SetPosition({0, 0, GetParam().followedAt});
    brain->SetFollowTarget(leader->transform());
    LoadTask("SearchFollowTarget", R"({"GiveUpDistance": 50})");
    // Status and follow target go together: keeping it succeeds, while dropping it fails and
    // clears it on the brain.
    EXPECT_EQ(Tick(), GetParam().kept ? TaskStatus::Success : TaskStatus::Failure);
    EXPECT_EQ(brain->FollowTarget() != nullptr, GetParam().kept);
}

// Exactly 50 is still kept, so the comparison with GiveUpDistance is strict; 60 is beyond it and
// dropped.
INSTANTIATE_TEST_SUITE_P(Distances, TargetTaskGiveUpTest,
                         ::testing::Values(TargetTaskGiveUpCase{40.0f, true}, TargetTaskGiveUpCase{50.0f, true},
                                           TargetTaskGiveUpCase{60.0f, false}));

TEST_F(TargetTaskTest, SearchCharacterFailsUntilTheCandidateArrives) {
    LoadTask("SearchCharacter", R"({"IsTargetingSurvivor": true})");
    EXPECT_EQ(Tick(), TaskStatus::Failure);
    // The candidate is set directly on the brain, so the success comes from the brain holding one,
    // and the search is checked again on each evaluation.
    brain->SetApproachingCandidate(Survivor());
    EXPECT_EQ(Tick(), TaskStatus::Success);
}

}  // namespace
