#pragma once
#include <cstdint>

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Title data "ResetTime": when daily, weekly and monthly resets happen, in the reset zone's wall clock.
struct ResetTime {
    std::int32_t Hour = 0;          // 0 to 23, local to the reset zone
    std::int32_t Day = 0;           // day of the month of monthly resets
    Orvik::DayOfWeek DayOfWeek = Orvik::DayOfWeek::Sunday;
    std::int32_t TimeSpanHour = 0;  // the zone's offset from UTC in whole hours

    // The reset hour on the UTC clock, always 0 to 23 (Hour 23 at offset -2 resets at 01 UTC).
    std::int32_t UtcHour() const;
};

void ReadJson(const Json::Reader& in, ResetTime& value);
void WriteJson(const Json::Writer& out, const ResetTime& value);

}  // namespace Orvik::SharedModels
