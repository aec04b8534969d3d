#pragma once
#include <chrono>
#include <functional>

namespace Platform::Core {

// The wall clock as the system's date rules read it (the engine's DateTime.UtcNow).
// Tests replace it with a fixed or stepped instant.
class SystemClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    static TimePoint UtcNow();
    static void SetSource(Source source);  // an empty source restores the real clock
    static void SetFixed(TimePoint instant);
    static void Reset();
};

// Restores the real clock when it goes out of scope.
class ScopedFixedClock {
public:
    explicit ScopedFixedClock(SystemClock::TimePoint instant) : now_(instant) {
        SystemClock::SetSource([this] { return now_; });
    }
    ~ScopedFixedClock() { SystemClock::Reset(); }
    void Set(SystemClock::TimePoint instant) { now_ = instant; }
    template <class D>
    void Advance(D d) { now_ += std::chrono::duration_cast<SystemClock::TimePoint::duration>(d); }
    SystemClock::TimePoint Now() const { return now_; }

private:
    SystemClock::TimePoint now_;
};

}  // namespace Platform::Core
