/*
 * Paces frames on the steady clock by sleeping until a scheduled time that moves on by one
 * interval per frame, and reports seconds since construction.
 */
#include "platform/core/FrameClock.h"

#include <thread>

namespace Platform::Core {

WallClock::WallClock() : start_(std::chrono::steady_clock::now()), nextFrame_(start_) {}

double WallClock::BeginFrame(int targetFrameRate) {
    using namespace std::chrono;
    auto now = steady_clock::now();
    // A rate of zero or less skips pacing and leaves the schedule untouched.
    if (targetFrameRate > 0) {
        // At 50 frames per second the interval is 20 ms: a frame up to 80 ms late keeps the old
        // schedule, a later one restarts it.
        auto interval = duration_cast<steady_clock::duration>(duration<double>(1.0 / targetFrameRate));
        if (first_) {
            nextFrame_ = now;
            first_ = false;
        } else if (now < nextFrame_) {
            std::this_thread::sleep_until(nextFrame_);
            now = steady_clock::now();
        }
        // After a long stall, pace from now instead of racing to catch up.
        nextFrame_ = (now - nextFrame_ > interval * 4) ? now + interval : nextFrame_ + interval;
    }
    return duration<double>(now - start_).count();
}

double WallClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace Platform::Core
