#pragma once
#include <atomic>
#include <string>

#include "platform/core/Debug.h"

namespace Orvik::Testing {

// Counts the log lines that contain a text, keeping none of them (a flood must not grow the test).
class LogCounter {
public:
    explicit LogCounter(std::string fragment) : fragment_(std::move(fragment)) {
        sink_ = Platform::Core::Debug::AddSink([this](const Platform::Core::LogEntry& entry) {
            ++lines_;
            if (entry.message.find(fragment_) != std::string::npos) ++count_;
        });
    }
    ~LogCounter() { Platform::Core::Debug::RemoveSink(sink_); }
    LogCounter(const LogCounter&) = delete;
    LogCounter& operator=(const LogCounter&) = delete;

    int Count() const { return count_; }
    int Lines() const { return lines_; }

private:
    std::string fragment_;
    int sink_ = 0;
    std::atomic<int> count_{0};
    std::atomic<int> lines_{0};
};

}  // namespace Orvik::Testing
