/*
 * Checks the reading and writing of ISO date texts, which other records rely on for their
 * instants. Parsing has a strict form and, through a second argument, a lenient one; both turn
 * offsets into UTC and answer with an empty optional on bad text, while ParseIsoDateTime throws
 * instead. Most expectations are compared as formatted text, so a formatting change can break the
 * parsing tests as well.
 */
#include "src/data/DateTime.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/SystemClock.h"
#include "src/data/Exceptions.h"

namespace Orvik {
namespace {

using namespace std::chrono;

struct ParseCase {
    const char* text;
    const char* utc;  // nullptr: rejected
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class StrictIsoParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrictIsoParse, ReadsAsUtc) {
    const auto& c = GetParam();
    const auto value = TryParseIsoDateTime(c.text);
    if (c.utc == nullptr) {
        // The message is evaluated only when the check fails, and then the optional holds a value,
        // so the dereference is sound.
        EXPECT_FALSE(value.has_value()) << FormatIsoDateTime(*value);
    } else {
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(FormatIsoDateTime(*value), c.utc);
    }
}

// An offset is subtracted to reach UTC: 18:59:59 at -02:30 becomes 21:29:59. Strict text needs the
// T, the seconds, one to seven digits after a decimal point, and a colon in the offset; +14:00
// passes and +15:00 does not. Calendar checks apply as well, so 29 February 2023 and hour 24 are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, StrictIsoParse,
    ::testing::Values(ParseCase{"2024-03-01T00:00:00+09:00", "2024-02-29T15:00:00Z"},
                      ParseCase{"2024-02-29T15:00:00Z", "2024-02-29T15:00:00Z"},
                      ParseCase{"2024-02-29T15:00:00", "2024-02-29T15:00:00Z"},  // no zone: UTC
                      ParseCase{"2024-05-10T18:59:59-02:30", "2024-05-10T21:29:59Z"},
                      ParseCase{"2024-05-10T18:59:59.1234567Z", "2024-05-10T18:59:59.123Z"},
                      ParseCase{"2024-05-10T18:59:59.5Z", "2024-05-10T18:59:59.5Z"},
                      ParseCase{"2023-12-31T23:30:00+14:00", "2023-12-31T09:30:00Z"},
                      ParseCase{"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
                      ParseCase{"2024-05-10T18:59:59.12345678Z", nullptr},  // eight fraction digits
                      ParseCase{"2024-05-10T18:59:59.Z", nullptr},
                      ParseCase{"2024-05-10 18:59:59Z", nullptr},
                      ParseCase{"2024-05-10T18:59Z", nullptr},
                      ParseCase{"2024-05-10", nullptr},
                      ParseCase{"2024-05-10T18:59:59+0900", nullptr},
                      ParseCase{"2024-05-10T18:59:59+15:00", nullptr},
                      ParseCase{"2023-02-29T00:00:00Z", nullptr},
                      ParseCase{"2024-13-01T00:00:00Z", nullptr},
                      ParseCase{"2024-05-10T24:00:00Z", nullptr},
                      ParseCase{"2024-05-10T18:59:59Zjunk", nullptr},
                      ParseCase{"0001-01-01T00:00:00+01:00", nullptr},  // before the smallest instant
                      ParseCase{"", nullptr}));

class LenientIsoParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LenientIsoParse, ReadsWiderForms) {
    const auto& c = GetParam();
    // The second argument switches on the lenient form.
    const auto value = TryParseIsoDateTime(c.text, true);
    if (c.utc == nullptr) {
        EXPECT_FALSE(value.has_value());
    } else {
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(FormatIsoDateTime(*value), c.utc);
    }
}

// Accepted here but not in strict form: a space for the T, a bare date read as midnight, missing
// seconds, and offsets without a colon or minutes. Lower-case letters and surrounding spaces pass
// too. An hour without minutes is still refused, as is a date with slashes.
INSTANTIATE_TEST_SUITE_P(Forms, LenientIsoParse,
                         ::testing::Values(ParseCase{"2024-05-10 18:59:59", "2024-05-10T18:59:59Z"},
                                           ParseCase{"2024-05-10", "2024-05-10T00:00:00Z"},
                                           ParseCase{"2024-05-10T18:59+09:00", "2024-05-10T09:59:00Z"},
                                           ParseCase{"2024-05-10t18:59:59z", "2024-05-10T18:59:59Z"},
                                           ParseCase{" 2024-05-10T18:59:59+0900 ", "2024-05-10T09:59:59Z"},
                                           ParseCase{"2024-05-10T18:59:59+09", "2024-05-10T09:59:59Z"},
                                           ParseCase{"10/05/2024", nullptr},
                                           ParseCase{"2024-05-10T18", nullptr}));

TEST(IsoDateTime, ParseFailureIsAFormatException) {
    EXPECT_THROW(ParseIsoDateTime("yesterday"), FormatException);
}

TEST(IsoDateTime, OffsetAndUtcTextsOfOneInstantAreEqual) {
    EXPECT_EQ(ParseIsoDateTime("2024-03-01T00:00:00+09:00"), ParseIsoDateTime("2024-02-29T15:00:00Z"));
}

// Trailing zeros are dropped, so 120 ms prints as .12, and anything finer than a millisecond
// disappears. Formatting and parsing again can therefore lose ticks.
TEST(IsoDateTime, FormatsAtMostThreeFractionDigits) {
    const auto base = ParseIsoDateTime("2024-05-10T00:00:00Z");
    EXPECT_EQ(FormatIsoDateTime(base), "2024-05-10T00:00:00Z");
    EXPECT_EQ(FormatIsoDateTime(base + milliseconds{120}), "2024-05-10T00:00:00.12Z");
    EXPECT_EQ(FormatIsoDateTime(base + Ticks{1}), "2024-05-10T00:00:00Z");
    EXPECT_EQ(FormatIsoDateTime(DateTimeMax), "9999-12-31T23:59:59.999Z");
}

TEST(IsoDateTime, UtcNowComesFromTheEngineClock) {
    // Held in a named variable so that it lives until the test ends; a temporary would be gone
    // before UtcNow runs.
    Platform::Core::ScopedFixedClock clock(sys_days{2024y / 5 / 10} + hours{19});
    EXPECT_EQ(FormatIsoDateTime(UtcNow()), "2024-05-10T19:00:00Z");
}

TEST(IsoDateTime, LocalReadingOfAnOffsetInstant) {
    const DateTimeOffset now(ParseIsoDateTime("2023-12-31T23:30:00Z"), hours{9});
    // The Z comes from the formatter. LocalDateTime is the wall-clock reading, 23:30 plus nine
    // hours, and not the UTC instant.
    EXPECT_EQ(FormatIsoDateTime(now.LocalDateTime()), "2024-01-01T08:30:00Z");
}

}  // namespace
}  // namespace Orvik
