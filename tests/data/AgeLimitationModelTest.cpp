/*
 * Checks how a birth year and month become an age, a validity flag, a limitation type and a
 * currency cap, and how much of a running purchase sum counts for the current month. One row of
 * cases feeds all four age queries, so their answers are pinned together for the same moment. That
 * moment is a UTC text plus an offset, and the expected results follow the local calendar month
 * the two give. Birth dates outside the calendar must raise instead of producing an answer.
 */
#include "src/data/AgeLimitationModel.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace Orvik {
namespace {

using namespace std::chrono;

AgeLimitationModel BornIn(int year, int month) {
    AgeLimitationModel model;
    model.BirthYear = year;
    model.BirthMonth = month;
    return model;
}

// The text fixes the instant and the offset changes only its local reading. Text that
// ParseIsoDateTime rejects throws here, so a mistyped case fails its test instead of running with
// a wrong date.
DateTimeOffset LocalNow(const char* utc, minutes offset = minutes{0}) {
    return DateTimeOffset(ParseIsoDateTime(utc), offset);
}

struct AgeCase {
    int birthYear, birthMonth;
    const char* now;  // UTC
    minutes offset;
    int age;
    bool valid;
    LimitationType limitation;
    std::int32_t cap;
    // GoogleTest finds this friend through argument-dependent lookup and prints the case with it
    // when a check fails; without it the struct would show up as raw bytes.
    friend void PrintTo(const AgeCase& c, std::ostream* os) {
        *os << c.birthYear << "-" << c.birthMonth << " at " << c.now << " +" << c.offset.count() << "min";
    }
};

class AgeRules : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeRules, AgeCapAndValidity) {
    const auto& c = GetParam();
    const auto model = BornIn(c.birthYear, c.birthMonth);
    const auto now = LocalNow(c.now, c.offset);
    EXPECT_EQ(model.GetAge(now), c.age);
    EXPECT_EQ(model.ValidateAge(now), c.valid);
    EXPECT_EQ(model.GetLimitationType(now), c.limitation);
    EXPECT_EQ(model.GetMaxCurrency(now), c.cap);
}

constexpr auto kNoCap = std::numeric_limits<std::int32_t>::max();
// No birth day is stored, so a birthday falls on the first of the month: 2024 - 2008 gives 16 on 1
// March and 15 one second earlier. Validity does not steer the other answers: ages -1 and 0 are
// invalid yet get the under-16 cap, and 123 is invalid yet has no cap.
INSTANTIATE_TEST_SUITE_P(
    Birthdays, AgeRules,
    ::testing::Values(AgeCase{2008, 3, "2024-03-01T00:00:00Z", minutes{0}, 16, true, LimitationType::Under18, 30000},
                      AgeCase{2008, 3, "2024-02-29T23:59:59Z", minutes{0}, 15, true, LimitationType::Under16, 10000},
                      // Still February in UTC, already March in +09:00.
                      AgeCase{2008, 3, "2024-02-29T15:00:00Z", hours{9}, 16, true, LimitationType::Under18, 30000},
                      AgeCase{2006, 5, "2024-05-01T00:00:00Z", minutes{0}, 18, true, LimitationType::NoLimit, kNoCap},
                      AgeCase{2006, 6, "2024-05-31T00:00:00Z", minutes{0}, 17, true, LimitationType::Under18, 30000},
                      AgeCase{2024, 12, "2024-01-15T00:00:00Z", minutes{0}, -1, false, LimitationType::Under16, 10000},
                      AgeCase{2024, 1, "2024-05-15T00:00:00Z", minutes{0}, 0, false, LimitationType::Under16, 10000},
                      AgeCase{2023, 5, "2024-05-15T00:00:00Z", minutes{0}, 1, true, LimitationType::Under16, 10000},
                      AgeCase{1924, 5, "2024-05-15T00:00:00Z", minutes{0}, 100, true, LimitationType::NoLimit, kNoCap},
                      AgeCase{1900, 1, "2024-05-15T00:00:00Z", minutes{0}, 124, false, LimitationType::NoLimit, kNoCap},
                      AgeCase{1900, 12, "2024-05-15T00:00:00Z", minutes{0}, 123, false, LimitationType::NoLimit, kNoCap}));

// A different query meets each bad date, which shows that all four reject one: no date set, month
// 0, month 13 and year 10000.
TEST(AgeLimitationModel, AnUnregisteredBirthDateFails) {
    const auto now = LocalNow("2024-05-15T00:00:00Z");
    EXPECT_THROW(AgeLimitationModel{}.GetAge(now), std::out_of_range);
    EXPECT_THROW(BornIn(2008, 0).GetMaxCurrency(now), std::out_of_range);
    EXPECT_THROW(BornIn(2008, 13).ValidateAge(now), std::out_of_range);
    EXPECT_THROW(BornIn(10000, 1).GetLimitationType(now), std::out_of_range);
}

struct MonthSumCase {
    const char* lastPurchasedAt;
    const char* now;
    minutes offset;
    std::int32_t sum;
    friend void PrintTo(const MonthSumCase& c, std::ostream* os) { *os << c.lastPurchasedAt << " read at " << c.now; }
};

class CurrencySumInMonth : public ::testing::TestWithParam<MonthSumCase> {};

TEST_P(CurrencySumInMonth, CountsOnlyTheCurrentMonth) {
    const auto& c = GetParam();
    auto model = BornIn(2010, 1);
    model.CurrencySum = 2500;
    model.LastPurchasedAt = ParseIsoDateTime(c.lastPurchasedAt);
    EXPECT_EQ(model.GetCurrencySumInMonth(LocalNow(c.now, c.offset)), c.sum);
}

// Year and month must both match in local time. A purchase dated after now also drops to 0 or
// counts by that rule alone, so June read in May still yields 2500. In the last case, shifting
// 0001-01-01T00:00:00Z back five hours would pass below the smallest instant, and the answer must
// still be 0.
INSTANTIATE_TEST_SUITE_P(
    Months, CurrencySumInMonth,
    ::testing::Values(
        // 31 Dec 23:30 UTC is 1 Jan 08:30 in +09:00: January's purchase, read in January.
        MonthSumCase{"2023-12-31T23:30:00Z", "2024-01-01T00:00:00Z", hours{9}, 2500},
        MonthSumCase{"2023-12-31T23:30:00Z", "2024-01-01T00:00:00Z", minutes{0}, 0},
        MonthSumCase{"2023-12-15T00:00:00Z", "2024-01-15T00:00:00Z", hours{9}, 0},
        MonthSumCase{"2023-05-20T00:00:00Z", "2024-05-21T00:00:00Z", minutes{0}, 0},  // same month, a year ago
        MonthSumCase{"2024-05-01T00:00:00Z", "2024-05-31T23:59:59Z", minutes{0}, 2500},
        MonthSumCase{"2024-06-10T00:00:00Z", "2024-05-20T00:00:00Z", minutes{0}, 2500},  // clock set back
        MonthSumCase{"0001-01-01T00:00:00Z", "2024-05-20T00:00:00Z", -hours{5}, 0}));     // never purchased

}  // namespace
}  // namespace Orvik
