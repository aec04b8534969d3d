/*
 * Computes the next daily, weekly or monthly reset. The UTC instant is shifted by the zone's
 * offset, a date is chosen on that local calendar, and LocalInstant shifts the chosen reset back
 * to UTC. The hour and offset are checked before any of this arithmetic. An instant exactly on a
 * reset counts as past it, so results are strictly later than the input.
 */
#include "src/data/DateTimeOffsetExtension.h"

#include <stdexcept>
#include <string>

namespace Orvik::SharedModels {
namespace {

using namespace std::chrono;

void CheckResetHourAndOffset(std::int32_t resetHour, Ticks offset) {
    if (resetHour < 0 || resetHour > 23) {
        throw std::out_of_range("resetHour " + std::to_string(resetHour) + " is outside 0 to 23");
    }
    // Exactly 14 hours passes, in either direction.
    if (offset % minutes{1} != Ticks::zero() || abs(offset) > hours{14}) {
        throw std::out_of_range("offset must be whole minutes within 14 hours of UTC");
    }
}

// The instant whose wall clock in the zone UTC+offset reads `date` at `hour`:00:00.
DateTime LocalInstant(year_month_day date, std::int32_t hour, Ticks offset) {
    // The conversion to sys_days would not reject a missing date but roll it over: 31 April would
    // become 1 May.
    if (!date.ok()) throw std::out_of_range("the date does not exist");
    return DateTime{sys_days{date}} + hours{hour} - offset;
}

}  // namespace

DateTime DateTimeOffsetExtension::GetNextResetDateTime(DateTime dateTime, std::int32_t resetHour, Ticks offset) {
    CheckResetHourAndOffset(resetHour, offset);
    const auto local = ToCivil(dateTime + offset);
    const auto reset = LocalInstant(local.date, resetHour, offset);
    // Comparing whole hours is enough because resets fall on the hour. With resetHour 4 and
    // +09:00, 2024-03-01T20:00Z reads 05:00 on 2 March locally; that day's reset (19:00Z on 1
    // March) has passed, so the result is 2024-03-02T19:00Z.
    return local.time.hours().count() < resetHour ? reset : reset + days{1};
}

DateTime DateTimeOffsetExtension::GetNextResetDateTime(DateTime dateTime, std::int32_t resetHour,
                                                       DayOfWeek resetDayOfWeek, Ticks offset) {
    CheckResetHourAndOffset(resetHour, offset);
    DateTime local = dateTime + offset;
    const auto civil = ToCivil(local);
    // Today serves only when it is the reset weekday and the hour is still ahead; otherwise the
    // date moves on by 1 to 7 days.
    if (static_cast<std::int32_t>(civil.weekday.c_encoding()) != static_cast<std::int32_t>(resetDayOfWeek) ||
        civil.time.hours().count() >= resetHour) {
        local = GetNextDayOfWeek(local, resetDayOfWeek);
    }
    return LocalInstant(year_month_day{DateOf(local)}, resetHour, offset);
}

DateTime DateTimeOffsetExtension::GetNextResetDateTime(DateTime dateTime, std::int32_t resetHour,
                                                       std::int32_t resetDay, Ticks offset) {
    CheckResetHourAndOffset(resetHour, offset);
    if (resetDay < 1 || resetDay > 31) {
        throw std::out_of_range("resetDay " + std::to_string(resetDay) + " is outside 1 to 31");
    }
    const auto local = ToCivil(dateTime + offset);
    const year_month_day resetDate{local.date.year(), local.date.month(), day{static_cast<unsigned>(resetDay)}};
    const auto reset = LocalInstant(resetDate, resetHour, offset);
    if (dateTime < reset) return reset;
    // The month is added on the zone's own calendar: adding it to the UTC value would move a reset on
    // day 1 at 00:00 in +09:00 (the last day of the previous month in UTC) to the wrong day.
    const auto nextMonth = year_month{local.date.year(), local.date.month()} + months{1};
    const auto lastDay = year_month_day_last{nextMonth.year(), month_day_last{nextMonth.month()}}.day();
    // The day is clamped to the next month's length: a reset day of 31, passed in January, next
    // falls on 28 or 29 February.
    const auto nextDay = std::min(day{static_cast<unsigned>(resetDay)}, lastDay);
    return LocalInstant(year_month_day{nextMonth.year(), nextMonth.month(), nextDay}, resetHour, offset);
}

DateTime DateTimeOffsetExtension::GetNextDayOfWeek(DateTime dateTime, DayOfWeek nextDayOfWeek) {
    const auto current = static_cast<std::int32_t>(ToCivil(dateTime).weekday.c_encoding());
    const auto target = static_cast<std::int32_t>(nextDayOfWeek);
    // Adding 7 keeps the left side of % from going negative: Wednesday (3) to Monday (1) gives 5
    // days. An equal weekday would yield 0 there, hence the separate 7.
    const std::int32_t daysToAdd = current == target ? 7 : ((target - current + 7) % 7);
    return dateTime + days{daysToAdd};
}

}  // namespace Orvik::SharedModels
