#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scenario/ScenarioData.h"

namespace Platform::Scenario {

// Refused scenario text: the message starts with the path of the bad member
// ("labels[0].pages[2].commands[1]: unknown member \"foo\"").
class ScenarioFormatError : public std::invalid_argument {
public:
    ScenarioFormatError(std::string path, const std::string& message);
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Reads scenario data written as JSON (the format is in docs/scenario-engine.md). Bounded in size,
// count and length; refuses an unknown member or command, a missing or mistyped member, a label
// named twice and a Jump to a label the data lacks.
class ScenarioDataReader {
public:
    static constexpr std::size_t kMaxTextBytes = 1024 * 1024;
    static constexpr std::size_t kMaxLabels = 256;
    static constexpr std::size_t kMaxPagesPerLabel = 1024;
    static constexpr std::size_t kMaxCommandsPerPage = 64;
    static constexpr std::size_t kMaxCommands = 16384;
    static constexpr std::size_t kMaxNameLength = 128;
    static constexpr std::size_t kMaxFileNameLength = 512;
    static constexpr std::size_t kMaxMessageLength = 2048;
    static constexpr double kMaxWaitSeconds = 60.0;

    // Throws ScenarioFormatError.
    static std::shared_ptr<ScenarioData> Parse(std::string_view text);

    // Lets the asset system load "ScenarioData" catalog entries.
    static void EnsureRegistered();
};

}  // namespace Platform::Scenario
