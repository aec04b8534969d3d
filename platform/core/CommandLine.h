#pragma once
#include <string>
#include <vector>

namespace Platform::Core {

// The process's command-line arguments as the player hands them to the game (the program name
// first).
class CommandLine {
public:
    static const std::vector<std::string>& GetCommandLineArgs();
    static void SetCommandLineArgs(std::vector<std::string> args);
};

}  // namespace Platform::Core
