/*
 * Judges rotations mainly by what they do to vectors, because q and -q turn vectors alike although
 * their components differ. Euler is checked against known axis turns and against products of
 * AngleAxis, and then serves as the yardstick for the other builders and the interpolations.
 * Angles are in degrees, axes are left-handed with y up, and a product applies its right operand
 * first. Inputs without a direction, such as a zero axis, are expected to give identity.
 */
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/platform/math/MathExpect.h"

namespace Platform::Math {
namespace {

using Testing::ExpectNear;
using Testing::ExpectSameRotation;

// One rotation applied to one vector, with euler holding degrees of pitch in x, yaw in y and roll
// in z. It stands outside the tests because two of them use it.
struct RotateCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(Quaternion, EulerRotatesAxesAsTheEngine) {
    // Quarter turns carry an axis onto an axis, so a wrong sign or handedness shows up as the
    // opposite axis. The last row has unequal components and would expose swapped ones.
    const RotateCase cases[] = {
        // Yaw: positive y turns forward to the right (left-handed, y up).
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
        // Pitch: positive x tips forward down.
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        // Roll: positive z turns right to up.
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::up(), Vector3::left()},
        {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler" << c.euler << " * " << c.input);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Each row tells the engine's order apart from another order.
    const RotateCase cases[] = {
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},  // z: right->up, x: up->forward (x first: up)
        {{0, 90, 90}, Vector3::right(), Vector3::up()},       // z: right->up, y keeps up (y first: back)
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},   // x: forward->down, y keeps down (y first: right)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler" << c.euler << " * " << c.input);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
    const Vector3 triples[] = {{10, 20, 30}, {-45, 130, 75}, {80, -170, 5}};
    for (const auto& e : triples) {
        SCOPED_TRACE(::testing::Message() << "Euler" << e);
        // The rightmost factor acts first, which puts roll before pitch before yaw. Three non-zero
        // angles per triple bring all of the order into play.
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) * Quaternion::AngleAxis(e.x, Vector3::right()) *
                              Quaternion::AngleAxis(e.z, Vector3::forward());
        ExpectSameRotation(Quaternion::Euler(e), composed);
    }
}

TEST(Quaternion, EulerComponentsMatchReference) {
    // (10, 20, 30) worked out in double precision as Ry(20) * Rx(10) * Rz(30).
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // Comparing components also fixes the sign of q, which a comparison of rotations cannot see.
    // For w: cos5 * cos10 * cos15 + sin5 * sin10 * sin15 = 0.9476314 + 0.0039171 = 0.9515485.
    EXPECT_NEAR(q.x, 0.1276794f, 1e-6f);
    EXPECT_NEAR(q.y, 0.1448781f, 1e-6f);
    EXPECT_NEAR(q.z, 0.2392983f, 1e-6f);
    EXPECT_NEAR(q.w, 0.9515485f, 1e-6f);
}

TEST(Quaternion, EulerAnglesRoundTripInZeroTo360) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // Angles come back wrapped, so -10 reads 350 and 370 reads 10. Pitch stays within -90 to 90 in
    // these rows because a steeper one has a second spelling: (100, 0, 0) is the same rotation as
    // (80, 180, 180).
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 200, 370}, {350, 200, 10}},
        {{-90, 30, 0}, {270, 30, 0}},
        {{45, -45, 135}, {45, 315, 135}},
        {{89.5f, 10, 20}, {89.5f, 10, 20}},
        {{0, 0, -0.001f}, {0, 0, -0.001f}},  // within the engine's flip tolerance it stays below 0
        {{0, 0, 359.999f}, {0, 0, -0.001f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler" << c.input);
        // Near a pitch of 90 the sine is almost flat: at 89.5 degrees an error in it grows over a
        // hundredfold in the angle, which calls for the wider tolerance. It still tells -0.001
        // from 359.999.
        ExpectNear(Quaternion::Euler(c.input).eulerAngles(), c.expected, 2e-3f);
    }
}

// With pitch at 90 or -90, yaw and roll turn about the same line, so only their combination can be
// recovered. It all goes into yaw and roll is reported as 0: (90, 45, 20) is the same rotation as
// (90, 25, 0), and (-90, 45, 20) the same as (-90, 65, 0). That is why rotations are compared here
// and not the angles.
TEST(Quaternion, EulerAnglesAtTheLookUpDownPoleKeepTheRotation) {
    const Vector3 cases[] = {{90, 45, 20}, {-90, 45, 20}, {90, 0, 0}, {270, 180, 90}};
    for (const auto& e : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler" << e);
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.eulerAngles();
        EXPECT_NEAR(back.z, 0.0f, 1e-4f);
        ExpectSameRotation(Quaternion::Euler(back), q, 1e-4f);
    }
}

TEST(Quaternion, LookRotation) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Vector3 expectedEuler;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), {0, 0, 0}},
        {Vector3::right(), Vector3::up(), {0, 90, 0}},
        {Vector3::back(), Vector3::up(), {0, 180, 0}},
        {Vector3::left(), Vector3::up(), {0, 270, 0}},
        {{1, 0, 1}, Vector3::up(), {0, 45, 0}},
        {{0, -1, 1}, Vector3::up(), {45, 0, 0}},
        {{0, 0, 5}, Vector3::right(), {0, 0, 270}},  // up turns toward the given right: a roll of -90
        {{3, 0, 0}, {0, 7, 0}, {0, 90, 0}},           // lengths do not matter
        {Vector3::up(), Vector3::up(), {270, 0, 0}},  // parallel to up: the shortest turn from forward
        {Vector3::down(), Vector3::up(), {90, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "LookRotation" << c.forward << ", " << c.up);
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // A rotation keeps length, so the turned unit axis is compared with the normalized
        // direction, as some rows pass longer vectors.
        ExpectNear(q * Vector3::forward(), c.forward.normalized());
        // The forward direction alone leaves the roll about it free; comparing the whole rotation
        // fixes that as well.
        ExpectSameRotation(q, Quaternion::Euler(c.expectedEuler));
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // A zero direction gives nothing to look at and yields identity instead of NaN components.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Vector3 eulers[] = {{0, 90, 0}, {10, 20, 30}, {-80, 170, 45}, {0, 0, 0}};
    const Vector3 points[] = {{1, 0, 0}, {0.3f, -2, 5}};
    for (const auto& e : eulers) {
        SCOPED_TRACE(::testing::Message() << "Euler" << e);
        Quaternion q = Quaternion::Euler(e);
        for (const auto& p : points) ExpectNear(Quaternion::Inverse(q) * (q * p), p);
        // Quaternion products depend on order, so the inverse is checked on both sides.
        ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
        ExpectSameRotation(Quaternion::Inverse(q) * q, Quaternion::identity());
    }
    ExpectNear(Quaternion::Inverse(Quaternion::Euler(0, 90, 0)) * Vector3::right(), Vector3::forward());
}

// The same two quarter turns give different results when swapped, which makes the order of
// application visible.
TEST(Quaternion, ProductAppliesRightOperandFirst) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // pitch first: forward -> down, then yaw keeps down.
    ExpectNear((yaw * pitch) * Vector3::forward(), Vector3::down());
    // yaw first: forward -> right, then pitch keeps right.
    ExpectNear((pitch * yaw) * Vector3::forward(), Vector3::right());
    Quaternion q = Quaternion::identity();
    q *= yaw;
    ExpectSameRotation(q, yaw);
}

TEST(Quaternion, AngleAxisAndToAngleAxis) {
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::AngleAxis(30, {0, 2, 0}), Quaternion::Euler(0, 30, 0));  // axis is normalized
    ExpectSameRotation(Quaternion::AngleAxis(-45, Vector3::right()), Quaternion::Euler(-45, 0, 0));
    // A zero axis cannot be normalized, so the result is no rotation, whatever the angle.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());

    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(70, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    ExpectNear(axis, Vector3(1, 1, 0).normalized());
    // Identity has no axis of its own. Right is reported, so the caller still receives a unit
    // vector together with the angle 0.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    ExpectNear(axis, Vector3::right());
}

TEST(Quaternion, AngleBetweenRotations) {
    struct Case {
        Quaternion a;
        Quaternion b;
        float expected;
    };
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // The dot product of unit quaternions is the cosine of half the angle between the rotations.
    // Yaws of 10 and -10 give cos(10), hence 20 degrees. For q and -q the dot is -1, and its sign
    // has to be dropped to reach 0 instead of 360.
    const Case cases[] = {
        {Quaternion::identity(), Quaternion::Euler(0, 90, 0), 90},
        {Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, -10, 0), 20},
        {Quaternion::identity(), Quaternion::Euler(0, 180, 0), 180},
        {q, q, 0},
        {q, {-q.x, -q.y, -q.z, -q.w}, 0},  // the same rotation
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " to " << c.b);
        EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.expected, 1e-3f);
    }
}

TEST(Quaternion, EqualityIsDotCloseToOne) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // A roll of 0.01 degrees lowers the dot product by about 4e-9, the full degree in the next
    // check by about 4e-5. The cut-off for equality lies between the two.
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.01f));
    EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
    // As in the engine, the negated quaternion is not ==, although it is the same rotation.
    EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
    EXPECT_EQ(Quaternion(), Quaternion::identity());
}

TEST(Quaternion, InterpolationTakesTheShortWayAndClamps) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    // The same rotation as b, but with a negative dot product against a. Without a sign flip the
    // path to it would be the long one of 270 degrees and would stand at -135 half way instead of
    // 45.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0));
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::Slerp(a, b, -1.0f), a);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    // Lerp blends components and renormalizes, which agrees with Slerp at the midpoint by
    // symmetry. At 0.25 it would give about 21.6 degrees where Slerp gives 22.5, so only the
    // middle is compared.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Lerp(a, b, 3.0f), b);
    // Equal ends have no angle between them, and the sine that Slerp's weights divide by is 0; the
    // result must still be b.
    ExpectSameRotation(Quaternion::Slerp(b, b, 0.5f), b);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenDegrees) {
    Quaternion target = Quaternion::Euler(0, 90, 0);
    // The step is a share of the whole angle: 30 of 90 degrees is one third of the way. A step
    // larger than the angle lands on the target without passing it, and a zero angle must not
    // become a divisor.
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 30), Quaternion::Euler(0, 30, 0));
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 120), target);
    ExpectSameRotation(Quaternion::RotateTowards(target, target, 5), target);
}

TEST(Quaternion, FromToRotation) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // For opposite vectors the cross product is zero and gives no axis, so a perpendicular one has
    // to be chosen. Many are equally right, which is why the loop checks only where the from
    // direction ends up.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right()}, {Vector3::up(), Vector3::forward()}, {{1, 2, 3}, {-2, 0.5f, 1}},
        {Vector3::forward(), Vector3::back()},  {Vector3::right(), Vector3::left()}, {Vector3::up(), Vector3::down()},
        {{0, 0, 2}, {0, 0, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        ExpectNear(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized());
    }
    // Pins the whole rotation, since the loop would also accept an extra twist about the target
    // direction.
    ExpectSameRotation(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, NormalizeAndIndex) {
    Quaternion q{0, 0, 0, 2};
    EXPECT_EQ(q.normalized(), Quaternion::identity());
    q.Normalize();
    EXPECT_EQ(q.w, 1.0f);
    // Four zeros have no length to divide by, so identity is returned.
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity());
    // Components are indexed x, y, z, w, which makes 3 the last valid index.
    EXPECT_EQ(q[3], 1.0f);
    EXPECT_THROW(q[4], std::out_of_range);
    EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

}  // namespace
}  // namespace Platform::Math
