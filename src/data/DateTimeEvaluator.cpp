/*
 * Turns the name of a reset type into the next reset instant, and tests instants against terms.
 * ResetAt picks the DateTimeOffsetExtension overload for the type and feeds it the stored hour,
 * weekday or day; IsResetable builds on that result. Two notions of now are in play: IsResetable
 * compares with the time kept at construction, while an omitted argument is filled from the clock
 * at the call.
 */
#include "src/data/DateTimeEvaluator.h"

#include <stdexcept>
#include <string>

#include "src/data/DateTimeOffsetExtension.h"

namespace Orvik::SharedModels {
namespace {

// Only ASCII A to Z change, so the result does not depend on the locale.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

DateTimeEvaluator::DateTimeEvaluator(const SharedModels::ResetTime& resetTime)
    : resetTime_(resetTime), currentTime_(UtcNow()) {}

std::optional<DateTime> DateTimeEvaluator::ResetAt(std::string_view resetType, std::optional<DateTime> dateTime) const {
    const DateTime time = dateTime.value_or(UtcNow());
    const Ticks offset = std::chrono::hours{resetTime_.TimeSpanHour};
    const auto type = Lower(resetType);
    if (type == "daily") return DateTimeOffsetExtension::GetNextResetDateTime(time, resetTime_.Hour, offset);
    if (type == "weekly") {
        return DateTimeOffsetExtension::GetNextResetDateTime(time, resetTime_.Hour, resetTime_.DayOfWeek, offset);
    }
    if (type == "monthly") {
        return DateTimeOffsetExtension::GetNextResetDateTime(time, resetTime_.Hour, resetTime_.Day, offset);
    }
    if (type == "permanent") return std::nullopt;
    throw std::out_of_range("Invalid reset type: " + std::string(resetType));
}

// With a reset due at 19:00, a CurrentTime of 19:00 gives false and any later tick gives true.
// "permanent" has no reset and so gives false.
bool DateTimeEvaluator::IsResetable(std::string_view resetType, DateTime referenceTime) const {
    const auto reset = ResetAt(resetType, referenceTime);
    return reset.has_value() && *reset < currentTime_;
}

bool DateTimeEvaluator::IsInsideTerm(std::optional<DateTime> startAt, std::optional<DateTime> endAt,
                                     std::optional<DateTime> referenceTime) const {
    // A term without ends is settled before the clock is read.
    if (!startAt && !endAt) return true;
    const DateTime reference = referenceTime.value_or(UtcNow());
    return startAt.value_or(DateTimeMin) <= reference && reference <= endAt.value_or(DateTimeMax);
}

}  // namespace Orvik::SharedModels
