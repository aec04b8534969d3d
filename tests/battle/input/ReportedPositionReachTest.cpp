#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "src/battle/character/ReportedPositionReach.h"

namespace Orvik::Testing {
namespace {

using Battle::ReportedPositionReach;
using Platform::Math::Vector3;

constexpr float ReachTick = 1.0f / 60.0f;

// From a reference at the origin at tick 100, a top speed of 6 and a rise speed of 12: one tick
// later the reach is 6 x 1.5 x 2 / 60 = 0.3 sideways and 0.6 upwards.
TEST(ReportedPositionReachTest, AReportIsTakenOnlyWithinReachAndNeverRefusedForFalling) {
    struct Case {
        const char* name;
        Vector3 reported;
        std::int32_t tick;
        bool accepted;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases{
        {"standing", {0.0f, 0.0f, 0.0f}, 101, true},
        {"within reach", {0.2f, 0.0f, 0.2f}, 101, true},
        {"just beyond", {0.25f, 0.0f, 0.25f}, 101, false},
        {"ten units after a tick", {10.0f, 0.0f, 0.0f}, 101, false},
        {"ten units after 70 ticks", {10.0f, 0.0f, 0.0f}, 170, true},
        {"a report of an earlier tick has one tick of slack", {0.14f, 0.0f, 0.0f}, 90, true},
        {"and no more", {0.16f, 0.0f, 0.0f}, 90, false},
        {"falling far", {0.0f, -50.0f, 0.0f}, 101, true},
        {"rising at the rise speed", {0.0f, 0.55f, 0.0f}, 101, true},
        {"rising faster", {0.0f, 0.7f, 0.0f}, 101, false},
        {"not a number", {nan, 0.0f, 0.0f}, 101, false},
        {"falling without end", {0.0f, -inf, 0.0f}, 101, false},
        {"outside every stage", {0.0f, -9000.0f, 0.0f}, 50000, false},
    };
    for (const auto& c : cases) {
        ReportedPositionReach reach;
        reach.Reset({0.0f, 0.0f, 0.0f}, 100);
        EXPECT_EQ(reach.Accept(c.reported, c.tick, 6.0f, 12.0f, ReachTick), c.accepted) << c.name;
        // An accepted report is the new reference; a refused one leaves it.
        EXPECT_EQ(reach.Reference(), c.accepted ? c.reported : Vector3(0.0f, 0.0f, 0.0f)) << c.name;
    }
}

TEST(ReportedPositionReachTest, TheFirstReportSetsTheReferenceAndTheNextIsMeasuredFromIt) {
    ReportedPositionReach reach;
    EXPECT_TRUE(reach.Accept({5.0f, 0.0f, 5.0f}, 10, 6.0f, 0.0f, ReachTick));
    EXPECT_TRUE(reach.HasReference());
    EXPECT_FALSE(reach.Accept({6.0f, 0.0f, 5.0f}, 11, 6.0f, 0.0f, ReachTick));
    EXPECT_TRUE(reach.Accept({5.2f, 0.0f, 5.0f}, 11, 6.0f, 0.0f, ReachTick));
    // A body that cannot move takes nothing but standing and falling.
    EXPECT_FALSE(reach.Accept({5.21f, 0.0f, 5.0f}, 12, 0.0f, 0.0f, ReachTick));
    EXPECT_TRUE(reach.Accept({5.2f, -1.0f, 5.0f}, 12, 0.0f, 0.0f, ReachTick));
}

}  // namespace
}  // namespace Orvik::Testing
