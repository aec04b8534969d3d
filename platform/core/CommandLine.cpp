/*
 * Keeps one argument list for the whole process, empty until it is set.
 */
#include "platform/core/CommandLine.h"

namespace Platform::Core {
namespace {
std::vector<std::string>& Args() {
    static std::vector<std::string> args;
    return args;
}
}  // namespace

// The reference is to the stored list itself, so a later SetCommandLineArgs() changes what the
// caller sees.
const std::vector<std::string>& CommandLine::GetCommandLineArgs() { return Args(); }
void CommandLine::SetCommandLineArgs(std::vector<std::string> args) { Args() = std::move(args); }

}  // namespace Platform::Core
