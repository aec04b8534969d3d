/*
 * Sends time reads through one replaceable static source, and reads the system clock while that
 * source is empty.
 */
#include "platform/core/SystemClock.h"

namespace Platform::Core {
namespace {
SystemClock::Source& CurrentSource() {
    static SystemClock::Source source;
    return source;
}
}  // namespace

SystemClock::TimePoint SystemClock::UtcNow() {
    auto& source = CurrentSource();
    return source ? source() : std::chrono::system_clock::now();
}

void SystemClock::SetSource(Source source) { CurrentSource() = std::move(source); }
void SystemClock::SetFixed(TimePoint instant) {
    // The instant is captured by value, so it outlives this call.
    CurrentSource() = [instant] { return instant; };
}
void SystemClock::Reset() { CurrentSource() = nullptr; }

}  // namespace Platform::Core
