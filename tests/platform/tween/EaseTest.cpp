/*
 * Pins the listed easing curves at both ends, a quarter and a half of the way, and checks that a
 * value naming no curve throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/tween/Ease.h"

using namespace Platform::Tween;

namespace {

TEST(EaseTest, EachEaseRunsFromZeroToOneThroughItsShape) {
    struct Case {
        Ease ease;
        float quarter;
        float half;
    };
    // The quarter column separates Linear from InOutQuad, which agree at the half. OutCubic at
    // 0.25 is 1 - 0.75^3 = 0.578125.
    std::vector<Case> cases = {
        {Ease::Linear, 0.25f, 0.5f},        {Ease::InQuad, 0.0625f, 0.25f},  {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},    {Ease::OutCubic, 0.578125f, 0.875f}, {Ease::OutQuart, 0.68359375f, 0.9375f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.25f), c.quarter);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.5f), c.half);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
    }
}

TEST(EaseTest, AValueOutsideTheEnumerationIsRefused) {
    EXPECT_THROW(Evaluate(static_cast<Ease>(99), 0.5f), std::out_of_range);
}

}  // namespace
