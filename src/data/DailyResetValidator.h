#pragma once
#include <cstdint>

#include "src/data/DateTime.h"

namespace Orvik::SharedModels {

// Tells whether an earlier instant lies in the same reset day as `now`. Created with the device's
// current time and ResetTime::UtcHour().
class DailyResetValidator {
public:
    DailyResetValidator(DateTime now, std::int32_t resetUtcHour) : now_(now), resetUtcHour_(resetUtcHour) {}

    DateTime Now() const { return now_; }
    std::int32_t ResetUtcHour() const { return resetUtcHour_; }

    // True while Now lies before the first reset after `pivotTime`. Throws std::out_of_range for a reset
    // hour outside 0 to 23.
    bool Validate(DateTime pivotTime) const;

private:
    DateTime now_;
    std::int32_t resetUtcHour_;
};

}  // namespace Orvik::SharedModels
