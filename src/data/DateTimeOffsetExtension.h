#pragma once
#include <cstdint>

#include "src/data/DateTime.h"

namespace Orvik::SharedModels {

// Next-reset computations. `offset` is the reset zone's UTC offset; results are UTC instants.
// A reset hour outside 0 to 23, an offset that is not whole minutes or beyond 14 hours, and (monthly)
// a reset day the month lacks throw std::out_of_range.
class DateTimeOffsetExtension {
public:
    // The next daily reset strictly after `dateTime`.
    static DateTime GetNextResetDateTime(DateTime dateTime, std::int32_t resetHour, Ticks offset);
    // The next weekly reset strictly after `dateTime`.
    static DateTime GetNextResetDateTime(DateTime dateTime, std::int32_t resetHour, DayOfWeek resetDayOfWeek,
                                         Ticks offset);
    // The next monthly reset strictly after `dateTime`.
    static DateTime GetNextResetDateTime(DateTime dateTime, std::int32_t resetHour, std::int32_t resetDay,
                                         Ticks offset);
    // The same time of day on the next given weekday; a week on when it is that weekday already.
    static DateTime GetNextDayOfWeek(DateTime dateTime, DayOfWeek nextDayOfWeek);
};

}  // namespace Orvik::SharedModels
