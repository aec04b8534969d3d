/*
 * Finds the first daily reset after a given instant and tells whether the stored current time
 * still lies before it.
 */
#include "src/data/DailyResetValidator.h"

#include <stdexcept>
#include <string>

namespace Orvik::SharedModels {

bool DailyResetValidator::Validate(DateTime pivotTime) const {
    if (resetUtcHour_ < 0 || resetUtcHour_ > 23) {
        throw std::out_of_range("resetUtcHour " + std::to_string(resetUtcHour_) + " is outside 0 to 23");
    }
    const auto pivot = ToCivil(pivotTime);
    DateTime nextReset = DateTime{DateOf(pivotTime)} + std::chrono::hours{resetUtcHour_};
    // A pivot at the reset hour already belongs to the new day: with hour 4, 03:59 leads to 04:00
    // that day, 04:00 to 04:00 the next.
    if (pivot.time.hours().count() >= resetUtcHour_) nextReset += std::chrono::days{1};
    return now_ < nextReset;
}

}  // namespace Orvik::SharedModels
