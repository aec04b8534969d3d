/*
 * Checks rectangles described by a corner and a width and height, where the extents may be
 * negative. Containment and overlap are tried on ordinary rectangles and then with a flag that
 * makes negative extents count. Edges and centre follow from the same four numbers, so moving one
 * edge can mean changing both position and extent.
 */
#include "platform/math/Rect.h"

#include <gtest/gtest.h>

namespace Platform::Math {
namespace {

// With half-open edges, a point on the border between two neighbours belongs to one of them: (10,
// 0) is outside here but inside Rect(10, 0, 10, 5).
TEST(Rect, ContainsTakesMinEdgesInAndMaxEdgesOut) {
    const Rect rect{0, 0, 10, 5};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true},        {{5, 2.5f}, true},   {{9.999f, 4.999f}, true}, {{10, 0}, false},
        {{0, 5}, false},       {{10, 5}, false},    {{-0.001f, 1}, false},    {{5, -0.001f}, false},
        {{5, 100}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "point " << c.point);
        EXPECT_EQ(rect.Contains(c.point), c.inside);
        EXPECT_EQ(rect.Contains(Vector3(c.point.x, c.point.y, 42)), c.inside);  // z is ignored
    }
}

TEST(Rect, ContainsWithInverseExtents) {
    // Here xMin is 10 and xMax is 0. The plain test asks for 10 <= x < 0, which no point meets, so
    // that column is false throughout.
    const Rect inverted{10, 5, -10, -5};  // spans x 0..10, y 0..5 the other way round
    struct Case {
        Vector3 point;
        bool plain;
        bool allowInverse;
    };
    const Case cases[] = {
        {{5, 2, 0}, false, true},
        {{10, 5, 0}, false, true},  // xMin/yMin (the larger edges here) are still taken in
        {{0, 0, 0}, false, false},  // and xMax/yMax left out
        {{11, 2, 0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "point " << c.point);
        EXPECT_EQ(inverted.Contains(c.point), c.plain);
        EXPECT_EQ(inverted.Contains(c.point, true), c.allowInverse);
    }
    EXPECT_TRUE(Rect(0, 0, 10, 5).Contains(Vector3(0, 0, 0), true));
}

TEST(Rect, Overlaps) {
    const Rect rect{0, 0, 10, 10};
    struct Case {
        Rect other;
        bool overlaps;
    };
    // Touching edges do not count as overlap: the rectangle starting at x = 10 begins where this
    // one ends.
    const Case cases[] = {
        {{5, 5, 10, 10}, true},    {{2, 2, 1, 1}, true},     {{-5, -5, 30, 30}, true},  {{10, 0, 5, 5}, false},
        {{0, 10, 5, 5}, false},    {{-5, 0, 5, 5}, false},   {{20, 20, 1, 1}, false},   {{9.99f, 9.99f, 1, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "other " << c.other);
        EXPECT_EQ(rect.Overlaps(c.other), c.overlaps);
        // Overlap is symmetric, so each pair is asked both ways.
        EXPECT_EQ(c.other.Overlaps(rect), c.overlaps);
    }
    const Rect inverted{15, 15, -10, -10};  // 5..15 the other way round
    // Unordered, the other's xMin of 15 is not below 10; with the flag its span is read as 5 to 15
    // and meets 0 to 10.
    EXPECT_FALSE(rect.Overlaps(inverted));
    EXPECT_TRUE(rect.Overlaps(inverted, true));
    EXPECT_FALSE(rect.Overlaps(Rect(20, 20, -5, -5), true));
}

TEST(Rect, MinMaxRectAndProperties) {
    // The arguments are edges, not extents: the width is 4 - 1 = 3 and the height 6 - 2 = 4.
    Rect rect = Rect::MinMaxRect(1, 2, 4, 6);
    EXPECT_EQ(rect, Rect(1, 2, 3, 4));
    EXPECT_EQ(rect.xMin(), 1.0f);
    EXPECT_EQ(rect.yMin(), 2.0f);
    EXPECT_EQ(rect.xMax(), 4.0f);
    EXPECT_EQ(rect.yMax(), 6.0f);
    EXPECT_EQ(rect.center(), Vector2(2.5f, 4));
    EXPECT_EQ(rect.size(), Vector2(3, 4));
    EXPECT_EQ(rect.position(), Vector2(1, 2));
    EXPECT_EQ(rect.min(), Vector2(1, 2));
    EXPECT_EQ(rect.max(), Vector2(4, 6));
    EXPECT_EQ(Rect(Vector2(1, 2), Vector2(3, 4)), rect);
}

TEST(Rect, SettersKeepTheOppositeEdge) {
    Rect rect{0, 0, 10, 10};
    // The right edge stays at 10, so the width shrinks to 8. The setters act on one rectangle in
    // turn, and each expected value builds on the one before.
    rect.SetXMin(2);
    EXPECT_EQ(rect, Rect(2, 0, 8, 10));
    rect.SetYMax(4);
    EXPECT_EQ(rect, Rect(2, 0, 8, 4));
    rect.SetYMin(-1);
    EXPECT_EQ(rect, Rect(2, -1, 8, 5));
    rect.SetXMax(12);
    EXPECT_EQ(rect, Rect(2, -1, 10, 5));
    // Centring keeps the size: x becomes 0 - 10 / 2 = -5.
    rect.SetCenter({0, 0});
    EXPECT_EQ(rect, Rect(-5, -2.5f, 10, 5));
    rect.SetSize({2, 2});
    rect.SetPosition({1, 1});
    EXPECT_EQ(rect, Rect(1, 1, 2, 2));
    EXPECT_EQ(rect.ToString(), "(x:1.00, y:1.00, width:2.00, height:2.00)");
}

}  // namespace
}  // namespace Platform::Math
