/*
 * Drives a mob brain's approach to a survivor by calling Approach by hand and reading back the
 * move target, the kept distance and the input record. The fixture leaves the mob thinking with
 * the survivor as its target. The tests then change one thing each: distance, sight, the
 * survivor's state, an attack or a stop. Times come from the stage's clock, so frames have to run
 * for them to pass.
 */
#include <gtest/gtest.h>

#include "src/battle/character/InGameCharacterInput.h"
#include "tests/battle/ai/AiBrainStage.h"

namespace Orvik::Testing {
namespace {

// A thinking mob and a survivor it sees 6 ahead; a wall can be put between them.
class AiBrainApproachTest : public AiBrainStageFixture {
protected:
    void SetUp() override {
        AiBrainStageFixture::SetUp();
        mob = MakeBot(InGameCharacterRole::Mob, {0, 0, 0});
        survivor = Make(InGameCharacterRole::Survivor, {0, 0, 6}, 180.0f);
        Think(mob.brain);
        mob.brain->SetApproachingTarget(survivor.character);
    }
    // The tree approaches at each of its ticks; here each frame does.
    void ApproachFor(float seconds) {
        // The clock ends the loop, or the loss of the target does. The frame cap is a backstop: 2
        // seconds allow 250 frames.
        const float until = Now() + seconds;
        RunUntil([&] {
            mob.brain->Approach(mob.brain->ApproachingTarget(), 1.5f);
            return Now() >= until || !mob.brain->HasApproachingTarget();
        }, static_cast<int>(seconds * 120) + 10);
    }
    Bot mob;
    BodyTestCharacter survivor;
};

TEST_F(AiBrainApproachTest, AVisibleTargetBecomesTheMoveTargetAtTheGivenDistance) {
    mob.brain->Approach(survivor.character, 1.5f);
    EXPECT_TRUE(mob.brain->HasMoveTarget());
    EXPECT_NEAR(Vector3::Distance(mob.brain->MoveTargetPos(), {0, 0, 6}), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(mob.brain->CurrentApproachingDist(), 1.5f);
}

TEST_F(AiBrainApproachTest, AVisibleTargetMovingFarFromWhereThePathWasPlannedEndsTheNavigation) {
    // The path is planned to z = 6. A survivor then seen at z = 10 is close enough to keep it, one
    // at z = 12 is not.
    struct {
        float moved;
        bool keepsNavigating;
    } const cases[] = {{4.0f, true}, {6.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moved);
        // Back to the planned spot first, or the second case would measure its move from where the
        // first one left the survivor.
        survivor.object->transform()->SetPosition({0, 0, 6});
        mob.brain->Approach(survivor.character, 1.5f);
        mob.brain->StartNavigation();
        survivor.object->transform()->SetPosition({0, 0, 6 + c.moved});
        mob.brain->Approach(survivor.character, 1.5f);
        EXPECT_EQ(mob.brain->IsNavigating(), c.keepsNavigating);
        mob.brain->StopNavigation();
    }
}

TEST_F(AiBrainApproachTest, ATargetOutOfSightFiveSecondsIsDroppedAndTheRecordReset) {
    mob.brain->Approach(survivor.character, 1.5f);
    // Taken right after the last approach with a clear view; the wall at z = 3 then stands between
    // the mob at 0 and the survivor at 6.
    const float lastSeen = Now();
    BodyStageBox("Wall", {0, 1.5f, 3}, {10, 3, 0.5f});
    RunFrames(2);
    // The time already spent on the two frames is subtracted, so the approach ends about 4.8 s
    // after the last sight, just short of the five.
    ApproachFor(4.8f - (Now() - lastSeen));
    ASSERT_TRUE(mob.brain->HasApproachingTarget()) << "kept for a while";
    EXPECT_FLOAT_EQ(mob.brain->CurrentApproachingDist(), 0.1f) << "goes to where it was seen";
    EXPECT_NEAR(Vector3::Distance(mob.brain->MoveTargetPos(), {0, 0, 6}), 0.0f, 1e-3f);

    RunUntil([&] { return Now() - lastSeen >= 5.0f; }, 120);
    auto* input = mob.brain->CurrentInput();
    // The input is filled with values other than its resting ones, so that the reset by the next
    // approach can be seen.
    input->LStickY = 1.0f;
    input->Aiming = true;
    input->Buttons.SetAttackPressed(true);
    mob.brain->Approach(survivor.character, 1.5f);
    EXPECT_FALSE(mob.brain->HasApproachingTarget());
    EXPECT_EQ(input->LStickY, 0.0f);
    EXPECT_FALSE(input->Aiming);
    EXPECT_FALSE(input->Buttons.AttackPressed());
}

TEST_F(AiBrainApproachTest, ADeadOrDyingTargetIsDropped) {
    survivor.character->SetState(CharacterStateType::Dying);
    RunFrames(2);
    ASSERT_TRUE(survivor.character->IsDying());
    mob.brain->Approach(survivor.character, 1.5f);
    EXPECT_FALSE(mob.brain->HasApproachingTarget());
}

TEST_F(AiBrainApproachTest, TakingATargetAlertsTheMobsWithinTheAlertRange) {
    auto near = MakeBot(InGameCharacterRole::Mob, {20, 0, 0});
    auto far = MakeBot(InGameCharacterRole::Mob, {40, 0, 0});
    // All three moods start at 0, so a 1 afterwards comes from the alert: the mob at 20 gets it,
    // the one at 40 does not.
    near.brain->mood = Battle::Mood(0.0f);
    far.brain->mood = Battle::Mood(0.0f);
    mob.brain->mood = Battle::Mood(0.0f);
    // SetUp has already given the mob this target; dropping it makes the next call a fresh taking.
    mob.brain->GiveUpApproaching();
    mob.brain->SetApproachingTarget(survivor.character);
    EXPECT_FLOAT_EQ(near.brain->Mood().EaseOrCaution, 1.0f);
    EXPECT_FLOAT_EQ(mob.brain->Mood().EaseOrCaution, 1.0f) << "a mob alerts itself too";
    EXPECT_FLOAT_EQ(far.brain->Mood().EaseOrCaution, 0.0f);
}

TEST_F(AiBrainApproachTest, BeingAttackedMakesTheAttackerTheTargetAtOnce) {
    auto attacker = Make(InGameCharacterRole::Survivor, {3, 0, 0});
    // The candidate and the current target are both the survivor, so the attacker has to win over
    // both.
    mob.brain->SetApproachingCandidate(survivor.character);
    mob.c.character->Attacked(attacker.character);
    EXPECT_EQ(mob.brain->ApproachingTarget(), attacker.character);
}

TEST_F(AiBrainApproachTest, StoppingClearsTheTarget) {
    ASSERT_TRUE(mob.brain->HasApproachingTarget());
    Stop(mob.brain);
    EXPECT_FALSE(mob.brain->HasApproachingTarget());
}

}  // namespace
}  // namespace Orvik::Testing
