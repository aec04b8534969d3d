/*
 * Checks the float vectors of two, three and four components and their integer counterparts, with
 * the weight on tiny lengths, sign conventions and steps that must stop at a target. Float vectors
 * compare equal within a small distance, so EXPECT_EQ is used for plain results and ExpectNear
 * where an explicit tolerance matters. Integer vectors compare exactly, widen to float vectors,
 * and are made from them by naming the rounding.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"
#include "platform/math/Vector4.h"
#include "tests/platform/math/MathExpect.h"

namespace Platform::Math {
namespace {

using Testing::ExpectNear;

TEST(Vector3, NormalizedGivesZeroAtOrBelowTheEpsilonLength) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // The rows close in on a cut-off at length 1e-5 from both sides. It is the length that counts,
    // not the largest component: (1e-5, 1e-5, 0) is long enough to keep its direction.
    const Case cases[] = {
        {{3, 4, 0}, {0.6f, 0.8f, 0}},
        {{0, 0, -7}, {0, 0, -1}},
        {{2e-5f, 0, 0}, {1, 0, 0}},
        {{1e-5f, 1e-5f, 0}, {0.70710678f, 0.70710678f, 0}},  // length 1.4e-5: still a direction
        {{5e-6f, 5e-6f, 5e-6f}, {0, 0, 0}},                  // length 8.7e-6
        {{9e-6f, 0, 0}, {0, 0, 0}},
        {{0, 0, -1e-7f}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Components are streamed one by one because the two-decimal text of ToString would show
        // the tiny inputs as 0.00.
        SCOPED_TRACE(::testing::Message() << "normalized " << c.input.x << ", " << c.input.y << ", " << c.input.z);
        ExpectNear(c.input.normalized(), c.expected);
        ExpectNear(Vector3::Normalize(c.input), c.expected);
        // The property, the static function and the in-place method must agree. The last one
        // changes its object, hence the copy of the const row.
        Vector3 v = c.input;
        v.Normalize();
        ExpectNear(v, c.expected);
    }
}

TEST(Vector2, NormalizedGivesZeroAtOrBelowTheEpsilonLength) {
    ExpectNear(Vector2(3, 4).normalized(), {0.6f, 0.8f});
    ExpectNear(Vector2(2e-5f, 0).normalized(), {1, 0});
    ExpectNear(Vector2(6e-6f, 6e-6f).normalized(), {0, 0});  // length 8.5e-6
    Vector2 v{0, -1e-7f};
    v.Normalize();
    ExpectNear(v, {0, 0});
}

TEST(Vector3, EqualityIsApproximate) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1.000001f, 2, 3));
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1.000009f, 2, 3));  // squared distance 8.1e-11
    // The squared distance here is about 1e-8, too far, while the 8.1e-11 above still passes.
    // Equality of this kind is not transitive: enough small steps add up to a difference.
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1.0001f, 2, 3));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.1f));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000001f, 2));
    EXPECT_FALSE(Vector2(1, 2) == Vector2(1.0001f, 2));
}

TEST(Vector3, AxesAndCross) {
    // Right, up and forward form a cycle in which the cross product of two neighbours gives the
    // third. Swapping the operands flips the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(-Vector3::up(), Vector3::down());
    EXPECT_EQ(-Vector3::right(), Vector3::left());
    EXPECT_EQ(-Vector3::forward(), Vector3::back());
    EXPECT_EQ(Vector3::one(), Vector3(1, 1, 1));
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
}

TEST(Vector3, Angles) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float expected;
    };
    // The cut-off applies to the product of both lengths: 1e-8 * 1 is enough to compute an angle,
    // 1e-16 * 1 is not and gives 0. Without it a zero vector would lead to 0 / 0.
    const Case cases[] = {
        {Vector3::right(), Vector3::up(), 90},  {Vector3::right(), Vector3::left(), 180},
        {Vector3::right(), {5, 0, 0}, 0},       {Vector3::right(), {1, 1, 0}, 45},
        {Vector3::zero(), Vector3::right(), 0},
        {{1e-8f, 0, 0}, Vector3::up(), 90},  // tiny yet above the 1e-15 cut-off of |from| * |to|
        {{1e-16f, 0, 0}, Vector3::up(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.expected, 1e-3f);
    }
}

TEST(Vector3, SignedAngleIsPositiveClockwiseSeenFromAboveTheAxis) {
    struct Case {
        Vector3 from;
        Vector3 to;
        Vector3 axis;
        float expected;
    };
    // The sign is that of the axis dotted with the cross product of from and to. Forward cross
    // right is up, so the angle is positive about up and negative about down. Equal vectors have a
    // zero cross product, and the angle of 0 makes the sign irrelevant.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), Vector3::up(), 90},
        {Vector3::forward(), Vector3::left(), Vector3::up(), -90},
        {Vector3::forward(), Vector3::right(), Vector3::down(), -90},
        {Vector3::forward(), {1, 0, 1}, Vector3::up(), 45},
        {Vector3::up(), Vector3::forward(), Vector3::right(), 90},
        {Vector3::forward(), Vector3::forward(), Vector3::up(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to << " about " << c.axis);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
    }
    // In two dimensions the positive sense is counter-clockwise, from right to up.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2::up(), {-1, -1}), 135.0f, 1e-3f);
}

TEST(Vector3, ProjectionsAndReflection) {
    EXPECT_EQ(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up()), Vector3(1, 0, 3));
    // The normal need not have unit length, because its squared length is divided out: 10 / 25 * 5
    // = 2 is taken from y.
    EXPECT_EQ(Vector3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), Vector3(1, 0, 3));
    // A zero normal removes nothing, while projecting onto a zero vector, two lines below, gives
    // zero. Neither may divide by the zero length.
    EXPECT_EQ(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::zero()), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Project({1, 2, 3}, {0, 0, 2}), Vector3(0, 0, 3));
    EXPECT_EQ(Vector3::Project({1, 2, 3}, Vector3::zero()), Vector3::zero());
    // Reflection subtracts twice the part along the normal: -1 - 2 * (-1) = 1 for y.
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), Vector2(1, 1));
    // A quarter turn counter-clockwise, which maps (x, y) to (-y, x).
    EXPECT_EQ(Vector2::Perpendicular({1, 0}), Vector2(0, 1));
}

TEST(Vector3, LengthsAndClamping) {
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).magnitude(), 13.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).sqrMagnitude(), 169.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {4, 5, 1}), 5.0f);
    // Length 5 is scaled by 2.5 / 5. A vector already shorter than the limit, as in the next
    // check, is not stretched.
    EXPECT_EQ(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), Vector3(1.5f, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude({1, 0, 0}, 5), Vector3(1, 0, 0));
    EXPECT_EQ(Vector2::ClampMagnitude({0, 10}, 1), Vector2(0, 1));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
    Vector3 v{1, 2, 3};
    // The member form scales in place, unlike the static one above, which returns a new vector.
    v.Scale({-1, 0, 2});
    EXPECT_EQ(v, Vector3(-1, 0, 6));
}

TEST(Vector3, LerpAndMoveTowards) {
    Vector3 a{0, 0, 0}, b{10, 20, -10};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 5, -2.5f));
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(20, 40, -20));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 8}, 0.5f), Vector2(2, 4));

    EXPECT_EQ(Vector3::MoveTowards(a, {10, 0, 0}, 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, {10, 0, 0}, 30), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, {10, 0, 0}, -2), Vector3(-2, 0, 0));  // a negative step moves away
    // No distance is left here, so the step has no direction and the target must be returned
    // without dividing by 0.
    EXPECT_EQ(Vector3::MoveTowards(b, b, 1), b);
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 4}, 1), Vector2(0, 1));
}

TEST(Vector3, SmoothDampReachesTheTargetWithoutOvershoot) {
    Vector3 current{0, 0, 0};
    const Vector3 target{10, 0, 0};
    Vector3 velocity{0, 0, 0};
    // 200 frames are 3.3 seconds, about eleven smooth times. Velocity is handed on from step to
    // step, and the closing == still allows its usual small distance.
    for (int i = 0; i < 200; ++i) {
        Vector3 next = Vector3::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_GE(next.x, current.x);
        ASSERT_LE(next.x, target.x);
        current = next;
    }
    EXPECT_EQ(current, target);
}

TEST(Vector3, OperatorsAndConversions) {
    EXPECT_EQ(Vector3(1, 2, 3) + Vector3(1, 1, 1), Vector3(2, 3, 4));
    EXPECT_EQ(Vector3(1, 2, 3) - Vector3(1, 1, 1), Vector3(0, 1, 2));
    EXPECT_EQ(Vector3(1, 2, 3) * 2, Vector3(2, 4, 6));
    EXPECT_EQ(2 * Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3(2, 4, 6) / 2, Vector3(1, 2, 3));
    Vector3 v{1, 1, 1};
    v += {1, 2, 3};
    v *= 2;
    // (1 + 1) * 2 = 4, (1 + 2) * 2 = 6 and (1 + 3) * 2 = 8: the compound operators change v
    // itself.
    EXPECT_EQ(v, Vector3(4, 6, 8));
    EXPECT_EQ(v[2], 8.0f);
    v[0] = 5;
    EXPECT_EQ(v.x, 5.0f);
    // Index 3 is one past z and throws instead of reading beyond the vector.
    EXPECT_THROW(v[3], std::out_of_range);
    // Missing trailing components become 0, here as in the conversions to Vector3 and Vector4
    // below; going down to Vector2 drops z.
    EXPECT_EQ(Vector3(1, 2), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
    EXPECT_EQ(Vector3(1.234f, -5, 0).ToString(), "(1.23, -5.00, 0.00)");
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    EXPECT_FLOAT_EQ(Vector4::Dot({1, 2, 3, 4}, {1, 1, 1, 1}), 10.0f);
    EXPECT_EQ(Vector4(0, 0, 0, 5).normalized(), Vector4(0, 0, 0, 1));
}

TEST(VectorInt, ExactIntegerVectors) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int::one(), Vector2Int(2, 3));
    EXPECT_EQ(Vector2Int(1, 2) * 3, Vector2Int(3, 6));
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    // The squared length stays an exact int, while the magnitude above needs a float for its
    // square root.
    EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, 3.5f}), Vector2Int(2, 4));  // halves to even
    // Floor goes toward minus infinity, so -0.5 becomes -1, where a cast would give 0.
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.9f}), Vector2Int(-1, 1));
    EXPECT_EQ(Vector2Int::CeilToInt({-0.5f, 1.1f}), Vector2Int(0, 2));
    // This form of initialization compiles only while the conversion to Vector2 is implicit.
    Vector2 widened = Vector2Int(3, -4);
    EXPECT_EQ(widened, Vector2(3, -4));
    Vector2Int clamped{10, -10};
    // Clamps each component on its own and in place: 10 comes down to 5 and -10 goes up to 0.
    clamped.Clamp({0, 0}, {5, 5});
    EXPECT_EQ(clamped, Vector2Int(5, 0));

    // All three inputs are ties and go to the even neighbour: 0, 2 and -2.
    EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -2.5f}), Vector3Int(0, 2, -2));
    EXPECT_EQ(Vector3Int::forward() - Vector3Int::back(), Vector3Int(0, 0, 2));
    Vector3 widened3 = Vector3Int(1, 2, 3);
    EXPECT_EQ(widened3, Vector3(1, 2, 3));
    EXPECT_EQ(Vector3Int(1, -2, 3).ToString(), "(1, -2, 3)");
}

}  // namespace
}  // namespace Platform::Math
