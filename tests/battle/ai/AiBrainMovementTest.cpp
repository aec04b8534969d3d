/*
 * Checks how a brain turns a target point into stick, yaw and aiming, and when walking by stick
 * gives way to navigation. The first fixture calls the steering directly and compares the stick in
 * world space, because the recorded stick is relative to the yaw. The second lets a character
 * really walk against a wall on the brain's input and follows the time its sides are touched. That
 * time grows on contact, starts navigation past half a second and shrinks again once the way is
 * free.
 */
#include <gtest/gtest.h>

#include <optional>

#include "src/battle/character/InGameCharacterInput.h"
#include "tests/battle/ai/AiBrainStage.h"

namespace Orvik::Testing {
namespace {

// A thinking mob whose stick is computed by hand: the tests call MoveByController directly.
class AiBrainMovementTest : public AiBrainStageFixture {
protected:
    void SetUp() override {
        AiBrainStageFixture::SetUp();
        mob = MakeBot(InGameCharacterRole::Mob, {0, 0, 0});
        RunFrames(2);
    }
    // The stick's world direction (the record's yaw turns it).
    Vector3 StickInWorld() const {
        const auto* input = mob.brain->CurrentInput();
        // With a yaw of 90 and the stick fully forward, (0, 0, 1) turns into (1, 0, 0), which is
        // the form the expected values use.
        return Quaternion::Euler(0, input->Yaw, 0) * Vector3(input->LStickX, 0, input->LStickY);
    }
    Bot mob;
};

struct MovementStickCase {
    const char* name;
    Vector3 target;
    float distance;
    bool targetIsApproached;  // a character stands at the target point
    Vector3 expectedWorldStick;
    bool expectedAiming;
};

TEST_F(AiBrainMovementTest, TheStickDrivesTowardTheTargetAndBacksOffInsideTheDistance) {
    // With a distance of 1, a target 10 away gives a full 1 and one 1.5 away gives 0.5. A target 1
    // away with a distance of 2 gives -0.5, or -1 when it is the approached one.
    const MovementStickCase cases[] = {
        {"far ahead: full drive", {0, 0, 10}, 1.0f, false, {0, 0, 1}, false},
        {"to the side: turns and drives", {10, 0, 0}, 1.0f, false, {1, 0, 0}, false},
        {"just beyond the distance: partial drive", {0, 0, 1.5f}, 1.0f, false, {0, 0, 0.5f}, true},
        {"inside the distance: backs off", {0, 0, 1}, 2.0f, false, {0, 0, -0.5f}, true},
        {"the approached target inside the distance: backs off twice as hard", {0, 0, 1}, 2.0f, true, {0, 0, -1}, true},
    };
    std::optional<BodyTestCharacter> survivor;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The survivor and the approaching target stay for the rest of the loop, so a row that
        // needs neither has to come before this one.
        if (c.targetIsApproached) {
            survivor.emplace(Make(InGameCharacterRole::Survivor, c.target));
            mob.brain->SetApproachingTarget(survivor->character);
        }
        mob.brain->MoveByController(c.distance, c.target, false);
        const Vector3 stick = StickInWorld();
        EXPECT_NEAR(stick.x, c.expectedWorldStick.x, 1e-3f);
        EXPECT_NEAR(stick.z, c.expectedWorldStick.z, 1e-3f);
        EXPECT_EQ(mob.brain->CurrentInput()->Aiming, c.expectedAiming);
    }
}

TEST_F(AiBrainMovementTest, APersonalSpacePushesTheStickAway) {
    auto other = Make(InGameCharacterRole::Mob, {0.5f, 0, 0});
    // The radius belongs to the neighbour, not to the mob being steered: the mob stands 0.5 away,
    // inside the neighbour's 2.
    other.body->personalSpaceRadius = 2.0f;
    RunFrames(1);
    mob.brain->MoveByController(1.0f, {0, 0, 10}, false);
    const Vector3 stick = StickInWorld();
    EXPECT_LT(stick.x, -0.5f) << "pushed away from the neighbour at +x";
    EXPECT_GT(stick.z, 0.0f);
}

TEST_F(AiBrainMovementTest, LookingAtAPointTurnsWithoutDriving) {
    mob.brain->LookAt({10, 0, 0});
    const auto* input = mob.brain->CurrentInput();
    EXPECT_NEAR(input->Yaw, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(input->Pitch, 0.0f);
    EXPECT_NEAR(input->LStickY, 0.0f, 1e-4f);
    EXPECT_TRUE(input->Aiming);
}

// A mob walking into a wall 1.5 ahead: its character moves it by the brain's stick.
class AiBrainSideContactTest : public AiBrainStageFixture {
protected:
    void SetUp() override {
        AiBrainStageFixture::SetUp();
        BodyStageBox("Wall", {0, 1.5f, 1.5f}, {10, 3, 0.5f});
        mob = MakeBot(InGameCharacterRole::Mob, {0, 0.1f, 0});
        mob.c.driver->moving = true;
        // The driver reads the character's own record through this pointer, so what the brain
        // hands over moves the body without a copy in between.
        mob.c.driver->input = &mob.c.character->CurrentInput();  // moved by what the brain hands over
        Think(mob.brain);
        // The target lies behind the wall, so the mob keeps pushing against it and does not
        // arrive.
        mob.brain->SetMoveTarget(0.5f, {0, 0, 10});
    }
    // Runs until the character has touched the wall at its sides for `seconds` (by the brain's count).
    bool TouchFor(float seconds) {
        // Navigation ends the wait as well, so a true result alone does not prove the touching
        // time; the tests check IsNavigating afterwards.
        return RunUntil([&] { return mob.brain->SideTouchingTime() >= seconds || mob.brain->IsNavigating(); }, 600);
    }
    Bot mob;
};

TEST_F(AiBrainSideContactTest, AWallTouchedLongerThanHalfASecondSwitchesToNavigation) {
    // Stops just under the half second, to show that navigation has not started yet at that point.
    ASSERT_TRUE(TouchFor(0.45f)) << "at " << mob.c.object->transform()->position().ToString();
    EXPECT_FALSE(mob.brain->IsNavigating());
    RunUntil([&] { return mob.brain->IsNavigating(); }, 60);
    EXPECT_TRUE(mob.brain->IsNavigating());
    EXPECT_GT(mob.brain->SideTouchingTime(), 0.5f);
}

TEST_F(AiBrainSideContactTest, TouchingBrieflyThenMovingFreeDecaysAtHalfSpeed) {
    ASSERT_TRUE(TouchFor(0.4f));
    ASSERT_FALSE(mob.brain->IsNavigating());
    mob.brain->SetMoveTarget(0.5f, {0, 0, -10});  // away from the wall
    // The count is read only after the sides are free, because contact while turning away would
    // still add to it.
    RunUntil([&] { return !Any(mob.c.controller->collisionFlags() & Platform::Physics::CollisionFlags::Sides); }, 30);
    const float touched = mob.brain->SideTouchingTime();
    const float from = Now();
    Wait(0.4f);
    // A count of 0.4 after 0.4 s of free movement is 0.4 - 0.5 × 0.4 = 0.2, and it does not fall
    // below 0.
    const float expected = std::max(0.0f, touched - 0.5f * (Now() - from));
    EXPECT_NEAR(mob.brain->SideTouchingTime(), expected, 0.03f);
    EXPECT_GT(mob.brain->SideTouchingTime(), 0.0f) << "not cleared at once";
    EXPECT_FALSE(mob.brain->IsNavigating());
}

}  // namespace
}  // namespace Orvik::Testing
