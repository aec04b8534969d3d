#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "src/battle/character/ReportedPositionReach.h"

namespace Orvik::Testing {
namespace {

using Battle::ReportedPositionReach;
using Platform::Math::Vector3;

constexpr float ReachTick = 1.0f / 60.0f;
// A top speed of 6, a rise speed of 12 and a fall speed of 60: one report after a reset reaches
// 6 x 1.5 x 2 / 60 = 0.3 sideways, 0.6 upwards and 3 downwards.
const ReportedPositionReach::Speeds ReachSpeeds{6.0f, 12.0f, 60.0f};

bool ReachNear(const Vector3& a, const Vector3& b) { return (a - b).magnitude() <= 1e-4f; }

// From a reference at the origin: a report within reach is the target as it stands, one beyond it
// is approached by the reach on each axis, one outside the world is refused.
TEST(ReportedPositionReachTest, AReportWithinReachIsTakenOneBeyondIsApproachedAndOneOutsideTheWorldRefused) {
    struct Case {
        const char* name;
        Vector3 reported;
        std::optional<Vector3> target;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases{
        {"standing", {0.0f, 0.0f, 0.0f}, Vector3(0.0f, 0.0f, 0.0f)},
        {"within reach", {0.2f, 0.0f, 0.2f}, Vector3(0.2f, 0.0f, 0.2f)},
        {"just beyond: approached along the way", {0.3f, 0.0f, 0.4f}, Vector3(0.18f, 0.0f, 0.24f)},
        {"forty units away", {40.0f, 0.0f, 0.0f}, Vector3(0.3f, 0.0f, 0.0f)},
        {"falling within the fall speed", {0.0f, -2.5f, 0.0f}, Vector3(0.0f, -2.5f, 0.0f)},
        {"five hundred below", {0.0f, -500.0f, 0.0f}, Vector3(0.0f, -3.0f, 0.0f)},
        {"rising at the rise speed", {0.0f, 0.55f, 0.0f}, Vector3(0.0f, 0.55f, 0.0f)},
        {"rising faster", {0.0f, 0.7f, 0.0f}, Vector3(0.0f, 0.6f, 0.0f)},
        {"each axis on its own", {10.0f, -10.0f, 0.0f}, Vector3(0.3f, -3.0f, 0.0f)},
        {"not a number", {nan, 0.0f, 0.0f}, std::nullopt},
        {"falling without end", {0.0f, -inf, 0.0f}, std::nullopt},
        {"outside every stage", {0.0f, -9000.0f, 0.0f}, std::nullopt},
    };
    for (const auto& c : cases) {
        ReportedPositionReach reach;
        reach.Reset({0.0f, 0.0f, 0.0f});
        const auto target = reach.Toward(c.reported, ReachSpeeds, ReachTick);
        ASSERT_EQ(target.has_value(), c.target.has_value()) << c.name;
        if (!target) {
            EXPECT_EQ(reach.Reference(), Vector3(0.0f, 0.0f, 0.0f)) << c.name << ": a refused report leaves it";
            continue;
        }
        EXPECT_TRUE(ReachNear(*target, *c.target)) << c.name << ": " << target->x << " " << target->y << " " << target->z;
        EXPECT_EQ(reach.Reference(), *target) << c.name << ": the target is the next reference";
    }
}

// Standing still or staying silent saves nothing: after ten seconds of reports standing still a
// report forty units away is approached by one report's reach, and a peer that keeps reporting it
// draws the host on at the top speed with the margin, never faster, for as long as it reports.
TEST(ReportedPositionReachTest, APeerFarAheadIsApproachedAtTheMarginsPaceWhateverItDidBefore) {
    ReportedPositionReach reach;
    reach.Reset({0.0f, 0.0f, 0.0f});
    for (int tick = 0; tick < 600; ++tick) ASSERT_TRUE(reach.Toward({0.0f, 0.0f, 0.0f}, ReachSpeeds, ReachTick));
    const float perTick = 6.0f * ReportedPositionReach::SpeedMargin * ReachTick;  // 0.15
    float previous = 0.0f;
    for (int report = 1; report <= 150; ++report) {
        const auto target = reach.Toward({40.0f, 0.0f, 0.0f}, ReachSpeeds, ReachTick);
        ASSERT_TRUE(target);
        // One tick of slack at the start and after each count of a second.
        ASSERT_LE(target->x - previous, 2.0f * perTick + 1e-4f) << "report " << report;
        ASSERT_LE(target->x, perTick * static_cast<float>(report + 3) + 1e-3f) << "report " << report;
        ASSERT_GT(target->x, previous) << "report " << report << ": always on its way";
        previous = target->x;
    }

    // A real peer walking at the top speed is followed exactly.
    ReportedPositionReach walker;
    walker.Reset({0.0f, 0.0f, 0.0f});
    for (int tick = 1; tick <= 120; ++tick) {
        const Vector3 walked(0.1f * static_cast<float>(tick), 0.0f, 0.0f);  // 6 a second
        const auto target = walker.Toward(walked, ReachSpeeds, ReachTick);
        ASSERT_TRUE(target);
        ASSERT_TRUE(ReachNear(*target, walked)) << "tick " << tick;
    }
}

// The host's character met geometry short of its target: the next report is measured from there.
TEST(ReportedPositionReachTest, AStopShortOfTheTargetIsTheNextReference) {
    ReportedPositionReach reach;
    EXPECT_TRUE(reach.Toward({5.0f, 0.0f, 5.0f}, ReachSpeeds, ReachTick)) << "the first report sets the reference";
    EXPECT_TRUE(reach.HasReference());
    ASSERT_TRUE(reach.Toward({5.2f, 0.0f, 5.0f}, ReachSpeeds, ReachTick));
    reach.Reached({5.05f, 0.0f, 5.0f});
    EXPECT_EQ(reach.Reference(), Vector3(5.05f, 0.0f, 5.0f));
    EXPECT_EQ(reach.Anchor(), Vector3(5.05f, 0.0f, 5.0f));
    const auto next = reach.Toward({5.6f, 0.0f, 5.0f}, ReachSpeeds, ReachTick);
    ASSERT_TRUE(next);
    EXPECT_TRUE(ReachNear(*next, {5.35f, 0.0f, 5.0f})) << "measured from where it stopped";
    // A body that cannot move takes nothing but standing and falling.
    const ReportedPositionReach::Speeds still{0.0f, 0.0f, 60.0f};
    reach.Reset({5.2f, 0.0f, 5.0f});
    const auto held = reach.Toward({5.5f, -1.0f, 5.0f}, still, ReachTick);
    ASSERT_TRUE(held);
    EXPECT_TRUE(ReachNear(*held, {5.2f, -1.0f, 5.0f}));
}

}  // namespace
}  // namespace Orvik::Testing
