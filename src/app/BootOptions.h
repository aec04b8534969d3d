#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Orvik {

// The start-up options of the command line: "--autologin <index>" and "--debugbot".
struct BootOptions {
    std::optional<int> AutoLoginUserIndex;
    bool DebugBotEnabled = false;

    // The options of `args` (program name first); none when the command line does not parse (an
    // option it does not define, a value that is not a number, a negative index).
    static std::optional<BootOptions> Parse(const std::vector<std::string>& args);
};

// The run mode of the process.
struct BootContext {
    bool IsHeadlessMode = false;
};

}  // namespace Orvik
