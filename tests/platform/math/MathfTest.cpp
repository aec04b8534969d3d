/*
 * Exercises the scalar helpers at the values where their choices show: ties, negative inputs,
 * signed zero, wrap points and results an int cannot hold. Most of the larger sets are tables
 * whose rows are named by a trace on failure. The smoothing test also carries state from call to
 * call, because the velocity passed by reference is read and rewritten by each step.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace Platform::Math {
namespace {

TEST(Mathf, RoundSendsHalvesToEven) {
    struct Case {
        float input;
        float expected;
    };
    // Adding 0.5 and taking the floor fails here: 2.5 would give 3, and in float arithmetic
    // 0.49999997 + 0.5 rounds up to 1. std::round fails too, as it sends 2.5 to 3.
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2},   {2.5f, 2},     {3.5f, 4},      {-0.5f, 0},     {-1.5f, -2},
        {-2.5f, -2}, {-3.5f, -4}, {2.4999f, 2},  {2.5001f, 3},   {-2.5001f, -3}, {0.49999997f, 0},
        {7, 7},      {-7, -7},    {8388609, 8388609},  // beyond 2^23 every float is whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Round(" << c.input << ")");
        EXPECT_EQ(Mathf::Round(c.input), c.expected);
        EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.expected));
    }
}

TEST(Mathf, IntegerConversions) {
    struct Case {
        float input;
        int floor;
        int ceil;
    };
    // The negative rows separate floor from a plain cast: -1.2 truncates to -1, but its floor is
    // -2.
    const Case cases[] = {{1.2f, 1, 2}, {-1.2f, -2, -1}, {-0.5f, -1, 0}, {3, 3, 3}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.input);
        EXPECT_EQ(Mathf::FloorToInt(c.input), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.input), c.ceil);
    }
    // Out of range and NaN give INT_MIN, as on the engine's x86 players.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MIN);
    // Converting an out-of-range float to int is undefined in C++, so the helpers need a fixed
    // answer for it.
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(std::nanf("")), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MIN);
    // This input is exactly INT_MIN and therefore in range: the result is its true floor, not the
    // fallback.
    EXPECT_EQ(Mathf::FloorToInt(-2147483648.0f), INT_MIN);
}

TEST(Mathf, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // -0.0f compares equal to 0, so a comparison gives 1 here, while reading the sign bit would
    // give -1.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(Mathf, ClampLerpInverseLerp) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_EQ(Mathf::Lerp(10, 20, 2), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 2), 30.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // Reversed ends still work: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(20, 10, 12.5f), 0.75f);
    // Equal ends would divide by zero; the answer is fixed at 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
}

TEST(Mathf, RepeatPingPongAndAngles) {
    struct Case {
        float t;
        float length;
        float repeat;
        float pingPong;
    };
    // Repeat takes away whole lengths with a floor, so -1 over 3 gives 2, where fmod would give
    // -1. PingPong folds a period of twice the length: 4 lies 1 past the peak at 3 and comes back
    // as 2. At t = 3 Repeat has already wrapped to 0 while PingPong is at its peak.
    const Case cases[] = {
        {0, 3, 0, 0}, {1, 3, 1, 1}, {4, 3, 1, 2}, {7, 3, 1, 1}, {-1, 3, 2, 1}, {6, 3, 0, 0}, {3, 3, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "t " << c.t << " length " << c.length);
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
    }

    struct AngleCase {
        float current;
        float target;
        float delta;
    };
    // Differences fold into the range above -180 up to and including 180. From 10 to 350 is 340,
    // which becomes -20; exactly -180 becomes +180.
    const AngleCase angles[] = {
        {10, 30, 20}, {30, 10, -20}, {10, 350, -20}, {350, 10, 20}, {1080, 90, 90}, {0, 180, 180}, {0, -180, 180},
        {0, 540, 180}, {-90, 90, 180},
    };
    for (const auto& c : angles) {
        SCOPED_TRACE(::testing::Message() << "DeltaAngle(" << c.current << ", " << c.target << ")");
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta);
    }
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);  // the short way, not normalized
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0, 90, 2), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // When the step covers the remaining 20 degrees, the target is returned as given: 10, not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f);
}

TEST(Mathf, MoveTowardsAndApproximately) {
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 2, 3), 2.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance grows with the operands: 0.5 passes at a million, while 0.00001 is refused at
    // 1. Near zero a tiny absolute limit takes over, which lets 1e-44 through but not 1e-40.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-44f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
}

TEST(Mathf, SmoothDampFirstStepAndNoOvershoot) {
    float velocity = 0;
    // One step of the spring from 0 toward 10, worked out by hand for smoothTime 1 and dt 0.1.
    float x = Mathf::SmoothDamp(0, 10, velocity, 1, Mathf::Infinity, 0.1f);
    // The spring rate is 2 / smoothTime = 2, so the decay factor is 1 / (1 + 0.2 + 0.48 * 0.04 +
    // 0.235 * 0.008) = 0.818947. That gives x = 10 - 12 * 0.818947 and velocity = 4 * 0.818947.
    EXPECT_NEAR(x, 0.1726341f, 1e-5f);
    EXPECT_NEAR(velocity, 3.2757886f, 1e-5f);

    velocity = 0;
    x = Mathf::SmoothDamp(0, 10, velocity, 1, 1, 0.1f);  // speed limit 1
    EXPECT_GT(x, 0.0f);
    // At speed 1, a step of 0.1 seconds can cover 0.1 at most.
    EXPECT_LE(x, 0.1f);

    float current = 0;
    velocity = 0;
    // Ten seconds of frames are fifty smooth times, ample to settle. Velocity has to survive
    // between iterations, and the ASSERTs stop at the first step that goes backwards or past the
    // target.
    for (int i = 0; i < 600; ++i) {
        float next = Mathf::SmoothDamp(current, 10, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_GE(next, current);
        ASSERT_LE(next, 10.0f);
        current = next;
    }
    EXPECT_NEAR(current, 10.0f, 1e-4f);

    velocity = 0;
    // Heads for 370 (350 + the 20 degrees the short way), not for 10.
    EXPECT_NEAR(Mathf::SmoothDampAngle(350, 10, velocity, 0.1f, Mathf::Infinity, 10.0f), 370.0f, 0.01f);
}

TEST(Mathf, MinMaxAbsAndConstants) {
    EXPECT_EQ(Mathf::Min(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(Mathf::Max(2, 5), 5);
    EXPECT_EQ(Mathf::Min({3.0f, -2.0f, 7.0f}), -2.0f);
    EXPECT_EQ(Mathf::Max({3, -2, 7}), 7);
    // Empty braces carry no element type, so it is spelled out. An empty list yields 0 instead of
    // reading a first element.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Half of the smallest denormal rounds to 0. FLT_MIN would not pass, since its half is still a
    // denormal above 0.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);  // the smallest positive float
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
    EXPECT_FLOAT_EQ(Mathf::Log(8, 2), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
}

}  // namespace
}  // namespace Platform::Math
