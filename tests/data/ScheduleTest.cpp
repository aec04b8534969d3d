/*
 * Fixes the exact instants at which events change phase and at which daily, weekly and monthly
 * resets fall. Resets are defined in a local zone but compared in UTC, so the cases concentrate on
 * times where the local day, weekday or month differs from the UTC one. The reset settings feed an
 * evaluator, which combines them with a clock that the tests hold still, and a separate validator
 * decides whether two instants share a reset day. Inclusive and exclusive ends differ between
 * these classes, and the boundary cases record which is which.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/SystemClock.h"
#include "src/data/DailyResetValidator.h"
#include "src/data/DateTimeEvaluator.h"
#include "src/data/DateTimeOffsetExtension.h"
#include "src/data/EventSchedule.h"
#include "src/data/ResetTime.h"
#include "tests/data/IsoText.h"

namespace Orvik::SharedModels {
namespace {

using namespace std::chrono;
using namespace IsoText;

// EventSchedule phases

struct PhaseCase {
    const char* now;
    // The flags aren't exclusive: an event past its end can be ended, out of session and active at
    // once.
    bool preparing, inSession, ended, closed, outSession, active;
    friend void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.now; }
};

class EventSchedulePhases : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(EventSchedulePhases, AtEachBoundary) {
    EventSchedule schedule;
    schedule.StartAt = At("2024-05-01T00:00:00Z");
    schedule.EndAt = At("2024-06-01T00:00:00Z");
    schedule.CloseAt = At("2024-06-08T00:00:00Z");
    const auto& c = GetParam();
    const auto now = At(c.now);
    EXPECT_EQ(schedule.Preparing(now), c.preparing);
    EXPECT_EQ(schedule.InSession(now), c.inSession);
    EXPECT_EQ(schedule.Ended(now), c.ended);
    EXPECT_EQ(schedule.Closed(now), c.closed);
    EXPECT_EQ(schedule.OutSession(now), c.outSession);
    EXPECT_EQ(schedule.Active(now), c.active);
}

// Each phase includes its first instant and excludes its last. At EndAt the session is over, so
// inSession turns false and ended turns true. From EndAt until just before CloseAt the event is
// outSession but still active. At CloseAt both of those drop, while ended stays true for good
// alongside closed.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, EventSchedulePhases,
    ::testing::Values(
        //         now                              prep   in     ended  closed out    active
        PhaseCase{"2024-04-30T23:59:59.999Z", true, false, false, false, false, false},
        PhaseCase{"2024-05-01T00:00:00Z", false, true, false, false, false, true},
        PhaseCase{"2024-05-31T23:59:59.999Z", false, true, false, false, false, true},
        PhaseCase{"2024-06-01T00:00:00Z", false, false, true, false, true, true},
        PhaseCase{"2024-06-07T23:59:59.999Z", false, false, true, false, true, true},
        PhaseCase{"2024-06-08T00:00:00Z", false, false, true, true, false, false},
        PhaseCase{"2025-01-01T00:00:00Z", false, false, true, true, false, false}));

// Next resets

struct ResetCase {
    // Serves the daily and the weekly table alike. The from and next texts are in UTC, while hour
    // is on the local clock.
    const char* from;
    int hour;
    // Counted in minutes so that zones such as +05:30 (330) fit; whole hours convert implicitly.
    minutes offset;
    const char* next;
    friend void PrintTo(const ResetCase& c, std::ostream* os) {
        *os << c.from << " hour " << c.hour << " offset " << c.offset.count() << "min";
    }
};

class NextDailyReset : public ::testing::TestWithParam<ResetCase> {};

TEST_P(NextDailyReset, IsStrictlyLater) {
    const auto& c = GetParam();
    // The result must lie after the given time even when that time is itself a reset, otherwise a
    // caller stepping from reset to reset would stand still.
    EXPECT_EQ(Iso(DateTimeOffsetExtension::GetNextResetDateTime(At(c.from), c.hour, c.offset)), c.next);
}

// In the first row 18:59:59 UTC is 03:59:59 on 11 May in +09:00, so the reset at 04:00 local is
// one second away, at 19:00 UTC. Starting exactly there moves on a full day. In the last row 22:00
// UTC is 03:30 in +05:30, which leaves half an hour. At +14:00, 10:00 UTC is already local
// midnight, so hour 0 gives the same time on the next day.
INSTANTIATE_TEST_SUITE_P(
    Offsets, NextDailyReset,
    ::testing::Values(ResetCase{"2024-05-10T18:59:59Z", 4, hours{9}, "2024-05-10T19:00:00Z"},  // 03:59:59 local
                      ResetCase{"2024-05-10T19:00:00Z", 4, hours{9}, "2024-05-11T19:00:00Z"},  // at the reset
                      ResetCase{"2024-05-10T19:59:59Z", 4, hours{9}, "2024-05-11T19:00:00Z"},  // in the reset hour
                      ResetCase{"2024-05-10T15:00:00Z", 4, hours{9}, "2024-05-10T19:00:00Z"},  // local midnight
                      ResetCase{"2024-12-31T23:59:59Z", 0, hours{0}, "2025-01-01T00:00:00Z"},
                      ResetCase{"2024-02-29T03:59:59Z", 23, hours{-5}, "2024-02-29T04:00:00Z"},  // 28 Feb local
                      ResetCase{"2024-02-29T04:00:00Z", 23, hours{-5}, "2024-03-01T04:00:00Z"},
                      ResetCase{"2024-05-10T10:00:00Z", 0, hours{14}, "2024-05-11T10:00:00Z"},
                      ResetCase{"2024-05-10T22:00:00Z", 4, minutes{330}, "2024-05-10T22:30:00Z"}));

class NextWeeklyReset : public ::testing::TestWithParam<ResetCase> {};

// The weekday is judged on the local calendar. 12 May at 16:00 UTC is still Sunday in UTC but
// Monday 01:00 in +09:00, so the reset is three hours off and not a week and three hours.
TEST_P(NextWeeklyReset, OnMondayAtFourLocal) {
    const auto& c = GetParam();
    EXPECT_EQ(Iso(DateTimeOffsetExtension::GetNextResetDateTime(At(c.from), c.hour, DayOfWeek::Monday, c.offset)),
              c.next);
}

// 2024-05-13 is a Monday.
INSTANTIATE_TEST_SUITE_P(
    Offsets, NextWeeklyReset,
    ::testing::Values(ResetCase{"2024-05-12T18:00:00Z", 4, hours{9}, "2024-05-12T19:00:00Z"},  // Mon 03:00 local
                      ResetCase{"2024-05-12T19:00:00Z", 4, hours{9}, "2024-05-19T19:00:00Z"},  // Mon 04:00 local
                      ResetCase{"2024-05-12T16:00:00Z", 4, hours{9}, "2024-05-12T19:00:00Z"},  // Sunday in UTC
                      ResetCase{"2024-05-12T14:00:00Z", 4, hours{9}, "2024-05-12T19:00:00Z"},  // Sun 23:00 local
                      ResetCase{"2024-05-14T00:00:00Z", 4, hours{9}, "2024-05-19T19:00:00Z"},  // Tuesday
                      ResetCase{"2024-05-29T00:00:00Z", 4, hours{9}, "2024-06-02T19:00:00Z"},  // across month end
                      ResetCase{"2024-05-13T08:59:59Z", 4, hours{-5}, "2024-05-13T09:00:00Z"},
                      ResetCase{"2024-05-13T09:00:00Z", 4, hours{-5}, "2024-05-20T09:00:00Z"}));

// Adds the day of the month, which is counted on the local calendar like the hour.
struct MonthlyCase {
    const char* from;
    int hour;
    int day;
    minutes offset;
    const char* next;
    friend void PrintTo(const MonthlyCase& c, std::ostream* os) {
        *os << c.from << " day " << c.day << " hour " << c.hour << " offset " << c.offset.count() << "min";
    }
};

class NextMonthlyReset : public ::testing::TestWithParam<MonthlyCase> {};

TEST_P(NextMonthlyReset, OnTheResetDayLocal) {
    const auto& c = GetParam();
    // Hour comes before day, and both are plain integers, so swapping them would still compile.
    EXPECT_EQ(Iso(DateTimeOffsetExtension::GetNextResetDateTime(At(c.from), c.hour, c.day, c.offset)), c.next);
}

// On 20 May the reset of the 15th has passed, so the next one is 15 June at 04:00 in +09:00, which
// is 14 June 19:00 UTC. The month must be added in local time and only then converted to UTC. The
// clamp follows leap years: from 31 January it gives 29 February in 2024 and 28 February in 2023.
INSTANTIATE_TEST_SUITE_P(
    OffsetsAndMonthEnds, NextMonthlyReset,
    ::testing::Values(MonthlyCase{"2024-05-20T00:00:00Z", 4, 15, hours{9}, "2024-06-14T19:00:00Z"},
                      MonthlyCase{"2024-05-14T18:59:59Z", 4, 15, hours{9}, "2024-05-14T19:00:00Z"},
                      MonthlyCase{"2024-05-14T19:00:00Z", 4, 15, hours{9}, "2024-06-14T19:00:00Z"},
                      // Day 1 at 00:00 in +09:00 is the last day of the previous month in UTC; the next
                      // reset is still 1 April local, not 30 March.
                      MonthlyCase{"2024-03-10T00:00:00Z", 0, 1, hours{9}, "2024-03-31T15:00:00Z"},
                      MonthlyCase{"2024-02-29T14:59:59Z", 0, 1, hours{9}, "2024-02-29T15:00:00Z"},
                      MonthlyCase{"2024-03-01T04:59:59Z", 0, 1, hours{-5}, "2024-03-01T05:00:00Z"},
                      MonthlyCase{"2024-12-05T00:00:00Z", 0, 1, hours{0}, "2025-01-01T00:00:00Z"},
                      // A day the next month lacks is clamped to its last day.
                      MonthlyCase{"2024-01-31T00:00:00Z", 0, 31, hours{0}, "2024-02-29T00:00:00Z"},
                      MonthlyCase{"2023-01-31T12:00:00Z", 0, 31, hours{0}, "2023-02-28T00:00:00Z"}));

// Hours must be 0 to 23, and offsets must be whole minutes within 14 hours either way; half a
// minute is in range but still refused. The day must exist in the month of the given time, so 31
// fails in April, although a 31 that only the following month lacks is clamped. The last line
// shows that the limit of 14 hours itself is allowed.
TEST(NextReset, RejectsHoursOffsetsAndDaysOutOfRange) {
    const auto t = At("2024-04-10T00:00:00Z");
    EXPECT_THROW(DateTimeOffsetExtension::GetNextResetDateTime(t, 24, hours{9}), std::out_of_range);
    EXPECT_THROW(DateTimeOffsetExtension::GetNextResetDateTime(t, -1, hours{9}), std::out_of_range);
    EXPECT_THROW(DateTimeOffsetExtension::GetNextResetDateTime(t, 4, hours{14} + minutes{1}), std::out_of_range);
    EXPECT_THROW(DateTimeOffsetExtension::GetNextResetDateTime(t, 4, -hours{15}), std::out_of_range);
    EXPECT_THROW(DateTimeOffsetExtension::GetNextResetDateTime(t, 4, seconds{30}), std::out_of_range);
    EXPECT_THROW(DateTimeOffsetExtension::GetNextResetDateTime(t, 24, DayOfWeek::Monday, hours{9}), std::out_of_range);
    EXPECT_THROW(DateTimeOffsetExtension::GetNextResetDateTime(t, 4, 31, hours{0}), std::out_of_range);  // April
    EXPECT_THROW(DateTimeOffsetExtension::GetNextResetDateTime(t, 4, 0, hours{0}), std::out_of_range);
    EXPECT_NO_THROW(DateTimeOffsetExtension::GetNextResetDateTime(t, 4, hours{-14}));
}

TEST(NextDayOfWeek, AddsUpToAWeekAndKeepsTheTime) {
    const auto wednesday = At("2024-05-15T10:20:30Z");
    // Asking for the weekday it already is gives seven days later, never the same day. From
    // Wednesday the step is one day to Thursday, four to Sunday and six to Tuesday.
    EXPECT_EQ(Iso(DateTimeOffsetExtension::GetNextDayOfWeek(wednesday, DayOfWeek::Wednesday)), "2024-05-22T10:20:30Z");
    EXPECT_EQ(Iso(DateTimeOffsetExtension::GetNextDayOfWeek(wednesday, DayOfWeek::Tuesday)), "2024-05-21T10:20:30Z");
    EXPECT_EQ(Iso(DateTimeOffsetExtension::GetNextDayOfWeek(wednesday, DayOfWeek::Thursday)), "2024-05-16T10:20:30Z");
    EXPECT_EQ(Iso(DateTimeOffsetExtension::GetNextDayOfWeek(wednesday, DayOfWeek::Sunday)), "2024-05-19T10:20:30Z");
}

// Reset time

struct UtcHourCase {
    // The hour is local, and timeSpanHour is the zone's distance from UTC in hours.
    int hour, timeSpanHour, utcHour;
    friend void PrintTo(const UtcHourCase& c, std::ostream* os) { *os << c.hour << " at " << c.timeSpanHour; }
};

class ResetTimeUtcHour : public ::testing::TestWithParam<UtcHourCase> {};

TEST_P(ResetTimeUtcHour, StaysOnTheClock) {
    const auto& c = GetParam();
    ResetTime resetTime;
    resetTime.Hour = c.hour;
    resetTime.TimeSpanHour = c.timeSpanHour;
    EXPECT_EQ(resetTime.UtcHour(), c.utcHour);
    // Whatever the zone, the daily-reset check accepts the hour.
    EXPECT_NO_THROW(DailyResetValidator(At("2024-05-10T00:00:00Z"), resetTime.UtcHour()).Validate(At("2024-05-10T00:00:00Z")));
}

// The UTC hour is the local hour minus the offset, wrapped into 0 to 23. 4 at +9 gives -5, which
// wraps to 19; 23 at -14 gives 37, which wraps to 13. Without the wrap in both directions the
// validator would throw for such zones.
INSTANTIATE_TEST_SUITE_P(Zones, ResetTimeUtcHour,
                         ::testing::Values(UtcHourCase{4, 9, 19}, UtcHourCase{0, 9, 15}, UtcHourCase{4, 0, 4},
                                           UtcHourCase{23, -2, 1}, UtcHourCase{0, -9, 9}, UtcHourCase{23, -14, 13},
                                           UtcHourCase{12, 14, 22}));

// Evaluator

ResetTime TokyoReset() {
    // In UTC these settings mean 19:00 on the evening before: Sunday for the weekly reset and the
    // 14th for the monthly one.
    ResetTime resetTime;
    resetTime.Hour = 4;
    resetTime.Day = 15;
    resetTime.DayOfWeek = DayOfWeek::Monday;
    resetTime.TimeSpanHour = 9;
    return resetTime;
}

class DateTimeEvaluatorTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts from this instant even if
    // another moved the clock. The time lies exactly on a daily reset, which the boundary tests
    // rely on.
    Platform::Core::ScopedFixedClock clock_{sys_days{2024y / 5 / 10} + hours{19}};  // 04:00 on 11 May in +09:00
};

TEST_F(DateTimeEvaluatorTest, ResetAtByTypeInAnyLetterCase) {
    const DateTimeEvaluator evaluator(TokyoReset());
    const auto from = At("2024-05-20T00:00:00Z");
    for (const char* type : {"daily", "Daily", "DAILY"}) {
        EXPECT_EQ(Iso(evaluator.ResetAt(type, from)), "2024-05-20T19:00:00Z") << type;
    }
    // The start is Monday 09:00 local, five hours past the weekly reset, so the next one is on 27
    // May local.
    EXPECT_EQ(Iso(evaluator.ResetAt("Weekly", from)), "2024-05-26T19:00:00Z");
    EXPECT_EQ(Iso(evaluator.ResetAt("monthly", from)), "2024-06-14T19:00:00Z");
    // A permanent type is known but has no reset, so the result is empty rather than an error.
    EXPECT_FALSE(evaluator.ResetAt("Permanent", from).has_value());
    // Without a start time the clock supplies it. It stands on a reset, so the answer is a day
    // later.
    EXPECT_EQ(Iso(evaluator.ResetAt("daily")), "2024-05-11T19:00:00Z");  // from the clock
}

TEST_F(DateTimeEvaluatorTest, UnknownResetTypesNameTheTypeAsGiven) {
    const DateTimeEvaluator evaluator(TokyoReset());
    // The capital in "Event" matters: the type is matched without regard to case, but the message
    // must quote it as it was passed in.
    for (const char* type : {"Event", "hourly", ""}) {
        try {
            (void)evaluator.ResetAt(type, At("2024-05-20T00:00:00Z"));
            ADD_FAILURE() << type;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Invalid reset type: ") + type);
        }
    }
}

TEST_F(DateTimeEvaluatorTest, CurrentTimeIsReadOnceAtCreation) {
    const DateTimeEvaluator evaluator(TokyoReset());
    // Moved after the evaluator exists, so a CurrentTime that read the clock on demand would show
    // midnight.
    clock_.Advance(hours{5});
    EXPECT_EQ(Iso(evaluator.CurrentTime()), "2024-05-10T19:00:00Z");
}

TEST_F(DateTimeEvaluatorTest, AResetExactlyAtCurrentTimeHasNotHappened) {
    const DateTimeEvaluator evaluator(TokyoReset());
    // The question is whether the first reset after the given time lies before the current time.
    // Here both are 19:00, so the answer is no; a day earlier the reset has clearly passed.
    EXPECT_FALSE(evaluator.IsResetable("daily", At("2024-05-10T18:59:59Z")));  // resets at 19:00 = now
    EXPECT_TRUE(evaluator.IsResetable("daily", At("2024-05-09T18:59:59Z")));  // reset 9 May 19:00
    EXPECT_FALSE(evaluator.IsResetable("daily", At("2024-05-10T19:00:00Z")));
    // Even the earliest possible date can't make a type without resets resettable.
    EXPECT_FALSE(evaluator.IsResetable("permanent", DateTimeMin));
    EXPECT_TRUE(evaluator.IsResetable("weekly", At("2024-05-01T00:00:00Z")));
}

// A missing bound leaves that side open. Unlike an event's EndAt, the end of a term still belongs
// to it, and one tick more is outside.
TEST_F(DateTimeEvaluatorTest, TermsIncludeBothEnds) {
    const DateTimeEvaluator evaluator(TokyoReset());
    const auto start = At("2024-05-01T00:00:00Z");
    const auto end = At("2024-05-31T00:00:00Z");
    EXPECT_TRUE(evaluator.IsInsideTerm(std::nullopt, std::nullopt, DateTimeMin));
    EXPECT_TRUE(evaluator.IsInsideTerm(std::nullopt, end, end));
    EXPECT_FALSE(evaluator.IsInsideTerm(std::nullopt, end, end + Ticks{1}));
    EXPECT_TRUE(evaluator.IsInsideTerm(start, std::nullopt, start));
    EXPECT_FALSE(evaluator.IsInsideTerm(start, std::nullopt, start - Ticks{1}));
    EXPECT_TRUE(evaluator.IsInsideTerm(start, end, std::nullopt));  // the clock: 10 May
    // This check reads the clock at the time of the call. The time kept since creation, 10 May,
    // would still be inside the term.
    clock_.Set(end + hours{1});
    EXPECT_FALSE(evaluator.IsInsideTerm(start, end));
}

// Daily reset validator

TEST(DailyResetValidator, SameResetDayUntilTheNextReset) {
    struct Case {
        const char* now;
        const char* pivot;
        bool sameDay;
    };
    // With the reset at 19:00 UTC, now and pivot share a day as long as now is before the first
    // reset after the pivot. In the first row that reset is 19:00 on 10 May, equal to now, and the
    // new day has already begun. This differs from IsResetable, where equality doesn't count yet.
    // A pivot later than now also counts as the same day.
    const Case cases[] = {
        {"2024-05-10T19:00:00Z", "2024-05-10T18:59:00Z", false},
        {"2024-05-11T18:59:00Z", "2024-05-10T19:00:00Z", true},
        {"2024-05-11T19:00:00Z", "2024-05-10T19:00:00Z", false},
        {"2024-05-10T18:59:59Z", "2024-05-10T00:00:00Z", true},
        {"2024-05-10T12:00:00Z", "2024-05-10T20:00:00Z", true},  // pivot later than now
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DailyResetValidator(At(c.now), 19).Validate(At(c.pivot)), c.sameDay) << c.now << " / " << c.pivot;
    }
}

TEST(DailyResetValidator, RejectsHoursOffTheClock) {
    // Construction and Validate stand in one expression, so the test demands the exception without
    // fixing which of the two throws it.
    EXPECT_THROW(DailyResetValidator(At("2024-05-10T00:00:00Z"), 24).Validate(At("2024-05-10T00:00:00Z")),
                 std::out_of_range);
    EXPECT_THROW(DailyResetValidator(At("2024-05-10T00:00:00Z"), -1).Validate(At("2024-05-10T00:00:00Z")),
                 std::out_of_range);
}

}  // namespace
}  // namespace Orvik::SharedModels
