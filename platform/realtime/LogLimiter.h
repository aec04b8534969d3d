#pragma once
#include <cstdint>
#include <string>

namespace Platform::Core {
class Object;
}

namespace Platform::Realtime {

// The log lines about one peer (or one kind of event): the first of each second is logged, the
// others of that second are counted and reported as one line, so a peer that sends a flood of bad
// records costs a few lines a second, not one per record.
class LogLimiter {
public:
    static constexpr double Window = 1.0;

    explicit LogLimiter(bool warnings = true) : warnings_(warnings) {}

    // `now` in seconds; `about` names what the count line counts.
    void Log(double now, const std::string& message, const std::string& about, const Platform::Core::Object* context);
    // Logs the count of a window that has ended.
    void Flush(double now, const std::string& about, const Platform::Core::Object* context);

    std::uint64_t Suppressed() const { return totalSuppressed_; }

private:
    void Write(const std::string& message, const Platform::Core::Object* context) const;

    bool warnings_;
    double windowEnd_ = -1;
    std::uint64_t suppressed_ = 0;
    std::uint64_t totalSuppressed_ = 0;
};

}  // namespace Platform::Realtime
