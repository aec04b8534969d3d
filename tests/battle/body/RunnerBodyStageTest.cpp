/*
 * Feeds stick, aim and button input to a survivor body on a small physics stage and checks the
 * speeds, positions and events that come out. A test sets input through Stick or the input object,
 * advances with Steps or RunUntil, then reads the body, its run and jump abilities or the driver's
 * trace of vertical speeds. Input and movement mode stay set until changed, so the stick has to be
 * released before a body at rest is checked. The slope test also switches the driver off and calls
 * the run ability by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "src/battle/body/MotionLogger.h"
#include "src/battle/body/RunAbility.h"
#include "src/battle/character/CharacterMovement.h"
#include "tests/battle/body/BodyTestStage.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterMovement;
// Metres per second for one km/h, 1 ÷ 3.6: a run of 40 km/h is 11.11 m/s.
constexpr float RunnerKmh = 0.2777778f;

class RunnerBodyStageTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        c = MakeSurvivor({0, 0.1f, 0});
        // The body starts 0.1 above the floor, so its drop has to be over before a test relies on
        // Grounded; the trace of that drop is then thrown away.
        RunFrames(10);  // settle on the floor
        c.driver->verticalTrace.clear();
    }
    void Stick(float x, float y, CharacterMovement mode) {
        c.input->LStickX = x;
        c.input->LStickY = y;
        c.body->SetMovement(mode);
    }
    float Speed() const { return Horizontal(c.body->Velocity); }

    BodyTestCharacter c;
};

TEST_F(RunnerBodyStageTest, RunsUpToRunSpeedFromATenthAndStopsAtOnce) {
    Stick(0, 1, CharacterMovement::Run);
    Steps(c, 1);
    float run = 40 * RunnerKmh;
    // The first step gains acceleration × dt = 0.1 of the gap.
    EXPECT_NEAR(Horizontal(c.body->runAbility.HorizontalVelocity()), run * 0.1f, 0.05f);
    // If a tenth of the gap closes per step, about 0.9^121 of it is left, far below the 0.05
    // allowed.
    Steps(c, 120);
    EXPECT_NEAR(Speed(), run, 0.05f);
    EXPECT_GT(c.object->transform()->position().z, 10.0f);
    EXPECT_TRUE(c.body->Grounded);

    // Easing applies to speeding up but not to stopping: were a tenth of the gap closed here too,
    // 10 m/s would remain after this step.
    Stick(0, 0, CharacterMovement::Run);
    Steps(c, 1);
    EXPECT_LT(Speed(), 1e-3f) << "no deceleration on the ground";
}

TEST_F(RunnerBodyStageTest, MovementModesAndTheSpeedScale) {
    struct Case {
        CharacterMovement mode;
        float scale;
        float kmh;
    };
    // The scale acts on Run, 40 × 0.5 = 20 and 40 × 2 = 80, while Walk stays at 20 and Sneak at 15
    // for the scales tried. A slowed run may therefore equal a walk.
    for (const Case& k : {Case{CharacterMovement::Run, 1, 40}, Case{CharacterMovement::Walk, 1, 20},
                          Case{CharacterMovement::Sneak, 1, 15}, Case{CharacterMovement::Dying, 1, 10},
                          Case{CharacterMovement::Run, 0.5f, 20}, Case{CharacterMovement::Walk, 0.5f, 20},
                          Case{CharacterMovement::Sneak, 0.5f, 15}, Case{CharacterMovement::Run, 2, 80},
                          Case{CharacterMovement::Walk, 2, 20}}) {
        c.body->SetMovementSpeedScale(k.scale);
        EXPECT_FLOAT_EQ(c.body->runAbility.GetMovementSpeed(k.mode), k.kmh) << static_cast<int>(k.mode) << " x" << k.scale;
    }
    // 7 is no known mode; it must throw rather than fall back to some default speed.
    EXPECT_THROW(c.body->runAbility.GetMovementSpeed(static_cast<CharacterMovement>(7)), std::out_of_range);
    c.body->SetMovementSpeedScale(0.5f);
    // 20 km/h comes out as 5.56: the agent's speed is in metres per second, whereas
    // GetMovementSpeed answers in km/h.
    EXPECT_NEAR(c.body->NavMeshAgentSpeed(), 20 * RunnerKmh, 1e-4f);
}

TEST_F(RunnerBodyStageTest, AWallStopsTheRunAndTheBodySlidesAlongIt) {
    BodyStageBox("Wall", {0, 2, 5}, {40, 4, 1});  // face at z = 4.5
    // The diagonal stick pushes into the wall and along it at once, so the x part of the motion
    // must survive when the z part is blocked.
    Stick(0.5f, 0.5f, CharacterMovement::Run);
    Steps(c, 150);
    auto position = c.object->transform()->position();
    // The body's centre stays one controller radius short of the face, give or take 0.05.
    EXPECT_LT(position.z, 4.5f - c.controller->radius() + 0.05f);
    EXPECT_GT(position.x, 3.0f) << "slides sideways along the wall";
}

TEST_F(RunnerBodyStageTest, AJumpCrouchesThenRisesAndFallsHeavierAndLandsOnce) {
    int jumps = 0, falls = 0, grounds = 0;
    c.body->jumpAbility.OnJump().Subscribe([&](auto) { ++jumps; });
    c.body->jumpAbility.OnFall().Subscribe([&](auto) { ++falls; });
    c.body->jumpAbility.OnGround().Subscribe([&](auto) { ++grounds; });
    ASSERT_TRUE(c.body->Grounded);
    // Cleared right before the press, because the indices below count from the pressing update as
    // entry 0.
    c.driver->verticalTrace.clear();
    c.input->Buttons.SetJumpPressed(true);
    Steps(c, 1);
    // Released after one step, so the landing body does not find the button still down and jump
    // again.
    c.input->Buttons.SetJumpPressed(false);
    ASSERT_TRUE(RunUntil([&] { return grounds == 1; }, 300));

    const auto& trace = c.driver->verticalTrace;
    ASSERT_GT(trace.size(), 20u);
    EXPECT_FLOAT_EQ(trace[0], 0.0f) << "the pressing update";
    // The loop leaves i one past the last crouch entry, so i − 1 steps were spent crouching. 0.15
    // ÷ 0.02 = 7.5 steps, which puts i at 8 or 9.
    std::size_t i = 1;
    while (i < trace.size() && trace[i] == -0.1f) ++i;
    // 0.15 s of crouch at 0.02 s a step: seven or eight steps.
    EXPECT_GE(i, 7u);
    EXPECT_LE(i, 9u);
    ASSERT_LT(i + 2, trace.size());
    EXPECT_FLOAT_EQ(trace[i], 8.0f) << "take-off";
    EXPECT_NEAR(trace[i + 1], 8.0f - 20 * 0.02f, 1e-4f) << "rising slows by 20 a second";
    // Finds the last entry that is not yet falling. From 8, losing 0.4 a step, that is about 20
    // entries after take-off.
    std::size_t apex = i;
    while (apex + 1 < trace.size() && trace[apex + 1] >= 0) ++apex;
    ASSERT_LT(apex + 2, trace.size());
    // Both entries lie after the apex: the step that crosses zero starts from a rising speed and
    // could not show the falling rate of 1.6 a step.
    EXPECT_NEAR(trace[apex + 2] - trace[apex + 1], -80 * 0.02f, 1e-3f) << "falling gains 80 a second";
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(grounds, 1);
    EXPECT_FALSE(c.body->Jumping());
}

TEST_F(RunnerBodyStageTest, WalkingOffALedgeFallsWithoutJumpEvents) {
    // The floor ends at x = 100; a lower floor lies beyond.
    int falls = 0, grounds = 0;
    c.body->jumpAbility.OnFall().Subscribe([&](auto) { ++falls; });
    c.body->jumpAbility.OnGround().Subscribe([&](auto) { ++grounds; });
    // Its top is at y = -3, so a body that leaves the upper floor can drop past the -2 checked
    // below.
    BodyStageBox("Lower", {0, -3.5f, 0}, {400, 1, 400});
    c.object->transform()->SetPosition({99, 0.1f, 0});
    Stick(1, 0, CharacterMovement::Run);
    c.input->Yaw = 0;
    // Two seconds: one unit to the edge at x = 100, then the drop. OnFall and OnGround belong to a
    // jump, so a plain fall raises neither.
    Steps(c, 100);
    EXPECT_LT(c.object->transform()->position().y, -2.0f) << "fell off the ledge";
    EXPECT_EQ(falls, 0);
    EXPECT_EQ(grounds, 0);
}

TEST_F(RunnerBodyStageTest, ASteepSlopeIsNoGroundAndASlideBlendsInOverHalfASecond) {
    // 55 degrees: steeper than the controller's slope limit, so the body stands on no ground.
    float rise = std::tan(55.0f * 3.14159265f / 180.0f) * 6.0f;
    BodyStageRamp("Cliff", {0, 0, 10}, 10, 6, rise);
    // The ramp rises tan 55° × 6 = 8.57 over a depth of 6, so z = 13 is half way up, at 4.28, and
    // the body starts 0.3 above it. With the stick at rest, the slope alone moves it.
    c.object->transform()->SetPosition({0, rise * 0.5f + 0.3f, 13});
    Stick(0, 0, CharacterMovement::Walk);
    Steps(c, 10);
    EXPECT_GT(c.body->SlopeAngle(), c.controller->slopeLimit());
    EXPECT_FALSE(c.body->Grounded);
    ASSERT_TRUE(RunUntil([&] { return c.object->transform()->position().z < 10.5f; }, 240)) << "came down the slope";

    // The slide itself, from the ground state a sliding body reports: at least run speed, gaining
    // 5 a second, blended in from the present motion over half a second.
    c.driver->moving = false;
    c.object->transform()->SetPosition({0, 0.1f, 0});
    RunFrames(2);
    float a = 55.0f * 3.14159265f / 180.0f;
    // A unit normal, cos² + sin² = 1, leaning towards -z: (0, 0.574, -0.819).
    c.body->GroundNormal = {0, std::cos(a), -std::sin(a)};  // downhill is -z
    c.body->Velocity = Vector3::zero();
    auto& run = c.body->runAbility;
    std::vector<float> speeds;
    for (int i = 0; i < 30; ++i) {
        c.body->SlidingOnSlope = true;
        run.Update(*c.body, *c.input, 0.02f);
        // The result becomes the present motion that the next update blends from; without this the
        // blend would start from rest at each step.
        c.body->Velocity = run.HorizontalVelocity();
        speeds.push_back(Horizontal(run.HorizontalVelocity()));
    }
    // The first update blends with a sliding time of 0, so time is added after it is used. Thirty
    // updates of 0.02 s give the 0.6 checked below, and the blend is full after 25 of them.
    EXPECT_FLOAT_EQ(speeds[0], 0.0f) << "no blend at the start";
    EXPECT_GE(run.slopeSlidingVelocity, 40 * RunnerKmh);
    EXPECT_LT(run.HorizontalVelocity().z, 0.0f) << "downhill";
    EXPECT_NEAR(run.slidingTime, 0.6f, 1e-4f);
    EXPECT_NEAR(speeds.back(), run.slopeSlidingVelocity, 0.05f) << "fully sliding after half a second";
    c.body->SlidingOnSlope = false;
    // One update off the slope must clear both values, or the next slide would start part-blended
    // and already fast.
    run.Update(*c.body, *c.input, 0.02f);
    EXPECT_EQ(run.slidingTime, 0.0f);
    EXPECT_EQ(run.slopeSlidingVelocity, 0.0f);
}

TEST_F(RunnerBodyStageTest, NoiseByHowFastTheBodyRuns) {
    std::vector<float> noise;
    c.body->OnNoise().Subscribe([&](float level) { noise.push_back(level); });
    // Noise grows with speed from walk to run: at scale 0.75 the run is 30 km/h, so (30 − 20) ÷
    // (40 − 20) × 0.5 = 0.25.
    struct Case {
        CharacterMovement mode;
        float scale;
        float expected;
    };
    // Walk speed or below 0; run speed 0.5; halfway between 0.25.
    for (const Case& k : {Case{CharacterMovement::Walk, 1, 0.0f}, Case{CharacterMovement::Run, 1, 0.5f},
                          Case{CharacterMovement::Run, 0.75f, 0.25f}, Case{CharacterMovement::Sneak, 1, 0.0f}}) {
        c.body->SetMovementSpeedScale(k.scale);
        Stick(0, 1, k.mode);
        Steps(c, 150);
        // Drops the levels reported while speeding up or left from the case before, so back()
        // belongs to the steady speed.
        noise.clear();
        Steps(c, 2);
        ASSERT_FALSE(noise.empty());
        EXPECT_NEAR(noise.back(), k.expected, 0.01f) << static_cast<int>(k.mode) << " x" << k.scale;
    }
    Stick(0, 0, CharacterMovement::Run);
    Steps(c, 2);
    noise.clear();
    Steps(c, 5);
    EXPECT_TRUE(noise.empty()) << "standing still is silent";
}

TEST_F(RunnerBodyStageTest, ZigZaggingSlowsTheBody) {
    Battle::MotionLogger logger;
    for (int i = 0; i < 10; ++i) {
        float a = i * 20.0f * 3.14159265f / 180.0f;
        logger.Log(Vector3::forward(), {std::sin(a), 0, std::cos(a)});
    }
    EXPECT_NEAR(logger.Amount(), 180.0f, 0.01f) << "nine turns of 20 after the first entry";
    // The eleventh heading, 20 degrees on from 180. The sum grows by 20, so a turn is measured
    // between neighbours and passing the half circle does not upset it.
    float a = 200.0f * 3.14159265f / 180.0f;
    logger.Log(Vector3::forward(), {std::sin(a), 0, std::cos(a)});
    EXPECT_NEAR(logger.Amount(), 200.0f, 0.01f);

    // On the stage: a straight run against a run whose aim swings 20 degrees each step.
    Stick(0, 1, CharacterMovement::Run);
    Steps(c, 120);
    float straight = Speed();
    // The aim swings between 0 and 20 and ends where it began, yet the turns add up by size
    // instead of cancelling out.
    for (int i = 0; i < 40; ++i) {
        c.input->Yaw += (i % 2 == 0) ? 20.0f : -20.0f;
        Steps(c, 1);
    }
    // Ten updates of 20 degrees each: 1 − (80 ÷ 60 × 0.5) of the speed.
    EXPECT_LT(Speed(), straight * 0.5f);
    // Ten turns of 20 make 200, which is 80 above this 120; that excess leaves a third of the
    // speed, about 3.7 m/s.
    EXPECT_GT(c.body->runAbility.MotionLogger().Amount(), 120.0f);
}

TEST_F(RunnerBodyStageTest, BehindLookMirrorsOnlyOnceTheStickRests) {
    c.input->Buttons.SetBehindLookPressed(true);
    Stick(0, 1, CharacterMovement::Run);
    Steps(c, 1);
    EXPECT_FALSE(c.body->ReverseHorizontalMovement) << "the stick is held";
    // The button is still down while the stick goes to rest, and this is the moment the mirroring
    // may change.
    Stick(0, 0, CharacterMovement::Run);
    Steps(c, 1);
    EXPECT_TRUE(c.body->ReverseHorizontalMovement);
    // Taken before the mirrored run, since pushing the stick forward must now lower z.
    float z = c.object->transform()->position().z;
    Stick(0, 1, CharacterMovement::Run);
    c.input->Buttons.SetBehindLookPressed(false);
    Steps(c, 30);
    EXPECT_TRUE(c.body->ReverseHorizontalMovement) << "kept while the stick is held";
    EXPECT_LT(c.object->transform()->position().z, z) << "the stick runs backwards";
}

TEST_F(RunnerBodyStageTest, TheBodyTurnsToTheStickAndIsReadyToFireOnceItFacesTheAim) {
    c.input->Yaw = 90;
    c.input->Aiming = true;
    // With the stick at rest the aim alone turns the body, here from +z to +x, which takes more
    // than one step.
    Stick(0, 0, CharacterMovement::Walk);
    Steps(c, 1);
    EXPECT_FALSE(c.body->IsReadyFireRotaion());
    ASSERT_TRUE(RunUntil([&] { return c.body->IsReadyFireRotaion(); }, 60));
    EXPECT_NEAR(c.body->TargetForward.x, 1.0f, 1e-3f);
}

// A rotation given to the character from outside (its spawn point's, a teleport's) is the facing a
// body at rest keeps; before, the body turned it back to what it last aimed at, or to world forward.
TEST_F(RunnerBodyStageTest, AFacingGivenFromOutsideIsKeptAtRestAndLeftByTheStick) {
    struct Case {
        const char* name;
        float runFirst;  // stick forward for a few steps before the turn
        float turnedTo;  // the outside rotation's yaw
        float stickX;    // the stick afterwards
        Vector3 facing;
    };
    const Case cases[] = {
        {"spawned facing east", 0.0f, 90.0f, 0.0f, Vector3::right()},
        {"turned west after a run north", 1.0f, -90.0f, 0.0f, Vector3::left()},
        {"the stick still turns it", 0.0f, 180.0f, 1.0f, Vector3::right()},
    };
    float x = 10.0f;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto t = MakeSurvivor({x, 0.1f, 10.0f});
        x += 5.0f;
        // Gives the body a heading of its own first, which it must not return to once it is turned
        // from outside.
        if (k.runFirst != 0.0f) {
            t.input->LStickY = k.runFirst;
            Steps(t, 10);
            t.input->LStickY = 0.0f;
            Steps(t, 10);
        }
        t.object->transform()->SetRotation(Quaternion::AngleAxis(k.turnedTo, Vector3::up()));
        t.input->LStickX = k.stickX;
        Steps(t, 30);
        const Vector3 forward = t.object->transform()->forward();
        EXPECT_LT(Vector3::Distance(forward, k.facing), 1e-2f) << forward.x << ", " << forward.z;
        // The target has to follow the outside rotation as well, or later steps would turn the
        // body back towards it.
        EXPECT_LT(Vector3::Distance(t.body->TargetForward, k.facing), 1e-2f);
        t.driver->moving = false;
    }
}

}  // namespace
}  // namespace Orvik::Testing
