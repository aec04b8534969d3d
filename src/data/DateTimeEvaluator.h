#pragma once
#include <optional>
#include <string_view>

#include "src/data/DateTime.h"
#include "src/data/ResetTime.h"

namespace Orvik::SharedModels {

// Evaluates reset types ("daily", "weekly", "monthly", "permanent", any letter case) and terms
// against the reset-time setting. CurrentTime is read from the clock once, at creation.
class DateTimeEvaluator {
public:
    explicit DateTimeEvaluator(const SharedModels::ResetTime& resetTime);

    const SharedModels::ResetTime& ResetTimeConfig() const { return resetTime_; }
    DateTime CurrentTime() const { return currentTime_; }

    // The next reset after `dateTime` (now when absent); nothing for "permanent". Any other type throws
    // std::out_of_range "Invalid reset type: <type>".
    std::optional<DateTime> ResetAt(std::string_view resetType, std::optional<DateTime> dateTime = std::nullopt) const;
    // Whether the reset after `referenceTime` lies strictly before CurrentTime.
    bool IsResetable(std::string_view resetType, DateTime referenceTime) const;
    // Both ends inclusive; an absent end is open. `referenceTime` defaults to now.
    bool IsInsideTerm(std::optional<DateTime> startAt, std::optional<DateTime> endAt,
                      std::optional<DateTime> referenceTime = std::nullopt) const;

private:
    SharedModels::ResetTime resetTime_;
    DateTime currentTime_;
};

}  // namespace Orvik::SharedModels
