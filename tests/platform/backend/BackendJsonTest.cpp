#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/backend/BackendJson.h"

namespace Platform::Backend {
namespace {

TEST(BackendJsonTest, DateTimesOutsideWhatATimePointHoldsAreNotDates) {
    using namespace std::chrono;
    struct Case {
        const char* text;
        std::optional<sys_days> day;  // the day it reads as at midnight, or none when refused
    };
    const Case cases[] = {
        {"2026-01-01T00:00:00.000Z", sys_days(year(2026) / 1 / 1)},
        {"1678-01-01T00:00:00Z", sys_days(year(1678) / 1 / 1)},
        {"2261-12-31T00:00:00Z", sys_days(year(2261) / 12 / 31)},
        {"1677-12-31T00:00:00Z", std::nullopt},
        {"2262-01-01T00:00:00Z", std::nullopt},
        {"9999-12-31T00:00:00Z", std::nullopt},
        {"0000-01-01T00:00:00Z", std::nullopt},
        {"2026-02-30T00:00:00Z", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = ParseIsoDateTime(c.text);
        if (!c.day) {
            EXPECT_FALSE(parsed.has_value());
            continue;
        }
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, time_point_cast<DateTime::duration>(*c.day));
    }
}

}  // namespace
}  // namespace Platform::Backend
