/*
 * Passes the first line of a window straight to the debug log and only counts those that follow;
 * the first Log or Flush call after the window ends reports the count.
 */
#include "platform/realtime/LogLimiter.h"

#include "platform/core/Debug.h"

namespace Platform::Realtime {

void LogLimiter::Log(double now, const std::string& message, const std::string& about,
                     const Platform::Core::Object* context) {
    if (now < windowEnd_) {
        ++suppressed_;
        ++totalSuppressed_;
        return;
    }
    // Must run before windowEnd_ moves: Flush does nothing while now lies inside a window, so the
    // old count would stay and mix with the next one.
    Flush(now, about, context);
    windowEnd_ = now + Window;
    Write(message, context);
}

void LogLimiter::Flush(double now, const std::string& about, const Platform::Core::Object* context) {
    if (suppressed_ == 0 || now < windowEnd_) return;
    Write("[Realtime] " + std::to_string(suppressed_) + " more lines about " + about + " in the last second", context);
    suppressed_ = 0;
}

void LogLimiter::Write(const std::string& message, const Platform::Core::Object* context) const {
    if (warnings_)
        Platform::Core::Debug::LogWarning(message, context);
    else
        Platform::Core::Debug::Log(message, context);
}

}  // namespace Platform::Realtime
