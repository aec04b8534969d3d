/*
 * Gives the local offset from UTC, either a fixed override or the system's own rules for the
 * instant asked about.
 */
#include "platform/core/TimeZone.h"

#include <ctime>

namespace Platform::Core {
namespace {

std::optional<std::chrono::minutes>& FixedOffset() {
    static std::optional<std::chrono::minutes> offset;
    return offset;
}

}  // namespace

std::chrono::minutes TimeZone::LocalOffset(std::chrono::system_clock::time_point at) {
    if (FixedOffset()) return *FixedOffset();
    std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return std::chrono::minutes{0};
    // tm_gmtoff is in seconds, positive east of UTC: 19800 becomes 330 minutes.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds{local.tm_gmtoff});
}

void TimeZone::SetFixedOffset(std::optional<std::chrono::minutes> offset) { FixedOffset() = offset; }

}  // namespace Platform::Core
