#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/data/Enum.h"

namespace Orvik {

// 100-nanosecond ticks: backend date-times carry up to seven fraction digits, and the range
// must reach the minimum date-time (year 1) that records use as their default.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// An instant, always held in UTC.
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

inline constexpr DateTime DateTimeMin{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};
inline constexpr DateTime DateTimeMax =
    DateTime{std::chrono::sys_days{std::chrono::year{9999} / 12 / 31}} + std::chrono::days{1} - Ticks{1};

enum class DayOfWeek : std::int32_t {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

constexpr auto EnumEntries(DayOfWeek) {
    using enum DayOfWeek;
    return std::to_array<EnumEntry<DayOfWeek>>({{Sunday, "Sunday"},
                                                {Monday, "Monday"},
                                                {Tuesday, "Tuesday"},
                                                {Wednesday, "Wednesday"},
                                                {Thursday, "Thursday"},
                                                {Friday, "Friday"},
                                                {Saturday, "Saturday"}});
}

// An instant together with the UTC offset whose wall clock it is read in.
struct DateTimeOffset {
    DateTime UtcDateTime = DateTimeMin;
    std::chrono::minutes Offset{0};

    DateTimeOffset() = default;
    DateTimeOffset(DateTime utc, std::chrono::minutes offset = std::chrono::minutes{0})  // NOLINT: a UTC instant is one
        : UtcDateTime(utc), Offset(offset) {}

    // The wall-clock reading in the offset's zone, held as a UTC value.
    DateTime LocalDateTime() const { return UtcDateTime + Offset; }
};

// Calendar parts of a (UTC-held) value.
struct CivilTime {
    std::chrono::year_month_day date;
    std::chrono::hh_mm_ss<Ticks> time;
    std::chrono::weekday weekday;
};
CivilTime ToCivil(DateTime value);
inline std::chrono::sys_days DateOf(DateTime value) { return std::chrono::floor<std::chrono::days>(value); }

// Now, from the injectable engine clock.
DateTime UtcNow();

// ISO 8601: yyyy-MM-ddTHH:mm:ss, an optional fraction of up to seven digits, then Z, +hh:mm, -hh:mm
// or nothing (taken as UTC). Lenient reading also takes a space or lower-case separators, a date alone,
// a time without seconds and offsets written +hh or +hhmm, as the backend client's own reader does.
std::optional<DateTime> TryParseIsoDateTime(std::string_view text, bool lenient = false);
// Throws FormatException.
DateTime ParseIsoDateTime(std::string_view text, bool lenient = false);

// UTC with at most three fraction digits (none when zero) and Z: "2024-02-29T15:00:00.5Z".
std::string FormatIsoDateTime(DateTime value);

}  // namespace Orvik
