#pragma once
#include <chrono>
#include <optional>

namespace Platform::Core {

// The device's time zone, as the system's local-time rules read it (the engine's
// DateTime.ToLocalTime). Tests fix the offset.
class TimeZone {
public:
    // The local clock's offset from UTC at that instant (daylight saving included).
    static std::chrono::minutes LocalOffset(std::chrono::system_clock::time_point at);
    // Nothing restores the system's rules.
    static void SetFixedOffset(std::optional<std::chrono::minutes> offset);
};

// Restores the system's rules when it goes out of scope.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(std::chrono::minutes offset) { TimeZone::SetFixedOffset(offset); }
    ~ScopedTimeZone() { TimeZone::SetFixedOffset(std::nullopt); }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
};

}  // namespace Platform::Core
