#include <gtest/gtest.h>

#include <ostream>

#include "services/backend/IsoTime.h"

namespace Orvik::Services::Backend {
namespace {

struct TimeText {
    const char* text;
    const char* utc;  // as the service writes it, or none when refused
};

std::ostream& operator<<(std::ostream& out, const TimeText& t) { return out << t.text; }

class BackendIsoTimeTest : public ::testing::TestWithParam<TimeText> {};

TEST_P(BackendIsoTimeTest, ReadsTheWireForms) {
    auto parsed = IsoTime::Parse(GetParam().text);
    if (!GetParam().utc) {
        EXPECT_FALSE(parsed.has_value());
        return;
    }
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(IsoTime::Format(*parsed), GetParam().utc);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BackendIsoTimeTest,
    ::testing::Values(TimeText{"2024-03-01T00:00:00+09:00", "2024-02-29T15:00:00.000Z"},
                      TimeText{"2024-02-29T15:00:00Z", "2024-02-29T15:00:00.000Z"},
                      TimeText{"2024-02-29T15:00:00", "2024-02-29T15:00:00.000Z"},
                      TimeText{"2024-02-29T15:00:00.1234567Z", "2024-02-29T15:00:00.123Z"},
                      TimeText{"2024-01-01T00:30:00-01:00", "2024-01-01T01:30:00.000Z"},
                      TimeText{"2024-02-30T00:00:00Z", nullptr},
                      TimeText{"2024-02-29T15:00:00.12345678Z", nullptr},
                      TimeText{"2024-02-29 15:00:00Z", nullptr},
                      TimeText{"2024-02-29T15:00:00+0900", nullptr},
                      TimeText{"tomorrow", nullptr},
                      // The edges of what a nanosecond time point holds, offsets included.
                      TimeText{"1678-01-01T00:00:00+23:59", "1677-12-31T00:01:00.000Z"},
                      TimeText{"2261-12-31T23:59:59.9999999-23:59", "2262-01-01T23:58:59.999Z"},
                      TimeText{"1677-12-31T23:59:59Z", nullptr},
                      TimeText{"2262-01-01T00:00:00Z", nullptr},
                      TimeText{"0000-01-01T00:00:00Z", nullptr},
                      TimeText{"9999-12-31T23:59:59Z", nullptr},
                      TimeText{"2024-02-29T15:00:00.1234567890123456789012345Z", nullptr}));

}  // namespace
}  // namespace Orvik::Services::Backend
