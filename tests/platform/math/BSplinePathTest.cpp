/*
 * Checks points and tangents of a B-spline path for an open corner, the same corner closed, and
 * paths without any direction. An open path holds its ends when the parameter leaves 0 to 1, while
 * a closed one wraps it round. Tangents have unit length, or are zero where the path does not
 * move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/math/BSplinePath.h"
#include "tests/platform/math/MathExpect.h"

namespace {

using Platform::Math::BSplinePath;
using Platform::Math::Vector3;
using Platform::Math::Testing::ExpectNear;

// An L-shaped path: 10 m along x, then 10 m along z.
BSplinePath BSplineCorner(bool closed = false) {
    return BSplinePath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, closed);
}

TEST(BSplinePathTest, OpenPathStartsAndEndsOnItsEndPoints) {
    auto path = BSplineCorner();
    ExpectNear(path.GetPoint(0), {0, 0, 0});
    ExpectNear(path.GetPoint(1), {10, 0, 10});
    // Outside 0..1 the ends hold.
    ExpectNear(path.GetPoint(-2), {0, 0, 0});
    ExpectNear(path.GetPoint(3), {10, 0, 10});
    // NaN fails every ordered comparison and can slip through a plain clamp, so it is pinned
    // separately: it reads as the start.
    ExpectNear(path.GetPoint(std::numeric_limits<float>::quiet_NaN()), {0, 0, 0});
}

TEST(BSplinePathTest, TangentFollowsTheDirectionOfTravel) {
    auto path = BSplineCorner();
    ExpectNear(path.GetTangent(0), {1, 0, 0}, 1e-3f);
    ExpectNear(path.GetTangent(1), {0, 0, 1}, 1e-3f);
    // Midway the path turns the corner: it heads between +x and +z.
    auto middle = path.GetTangent(0.5f);
    EXPECT_NEAR(middle.magnitude(), 1.0f, 1e-5f);
    EXPECT_GT(middle.x, 0.0f);
    EXPECT_GT(middle.z, 0.0f);
    // The tangent agrees with the points' own motion.
    const float t = 0.3f;
    // A central difference: the chord between two points 0.002 apart in t approximates the
    // direction at t, hence the looser tolerance.
    auto step = Vector3::Normalize(path.GetPoint(t + 1e-3f) - path.GetPoint(t - 1e-3f));
    ExpectNear(path.GetTangent(t), step, 1e-2f);
}

TEST(BSplinePathTest, PointsStayInsideTheControlHull) {
    auto path = BSplineCorner();
    // Takes 21 samples, both ends included. The check uses the bounding box of the control points,
    // with 1e-4 for rounding.
    for (int i = 0; i <= 20; ++i) {
        auto p = path.GetPoint(static_cast<float>(i) / 20.0f);
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_LE(p.x, 10.0f + 1e-4f);
        EXPECT_GE(p.z, -1e-4f);
        EXPECT_LE(p.z, 10.0f + 1e-4f);
    }
}

TEST(BSplinePathTest, ClosedPathWrapsRound) {
    auto path = BSplineCorner(true);
    ExpectNear(path.GetPoint(0), path.GetPoint(1), 1e-4f);
    // Only the fraction counts: 1.25 is one lap past 0.25, and -0.25 lies a quarter before the
    // start, which is 0.75.
    ExpectNear(path.GetPoint(1.25f), path.GetPoint(0.25f), 1e-4f);
    ExpectNear(path.GetPoint(-0.25f), path.GetPoint(0.75f), 1e-4f);
}

TEST(BSplinePathTest, DegeneratePaths) {
    EXPECT_EQ(BSplinePath().GetPoint(0.5f), Vector3::zero());
    EXPECT_EQ(BSplinePath().GetTangent(0.5f), Vector3::zero());
    BSplinePath single({{1, 2, 3}});
    ExpectNear(single.GetPoint(0.7f), {1, 2, 3});
    EXPECT_EQ(single.GetTangent(0.7f), Vector3::zero());
    // Two coinciding points leave a zero-length direction. Normalising it must give zero, not NaN
    // from a division by zero.
    BSplinePath still({{1, 2, 3}, {1, 2, 3}});
    EXPECT_EQ(still.GetTangent(0.5f), Vector3::zero());
}

}  // namespace
