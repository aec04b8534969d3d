#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvik::Services::Backend {

// Date-times on the wire: ISO 8601 text, written in UTC with Z; stored as milliseconds since 1970.
class IsoTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static std::string Format(TimePoint time);
    static std::string FormatMillis(std::int64_t millis);
    // Date, T, time to the second, optional fraction of up to 7 digits, then Z, +hh:mm, -hh:mm or
    // nothing (taken as UTC); years 1678 to 2261. Anything else gives nothing.
    static std::optional<TimePoint> Parse(std::string_view text);

    static std::int64_t ToMillis(TimePoint time);
    static TimePoint FromMillis(std::int64_t millis);
};

}  // namespace Orvik::Services::Backend
