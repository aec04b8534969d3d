#pragma once
#include <string>

namespace Orvik::ServicesApp {

// `orvik-services send-push ...`: sends one message through the running push service. Answers the
// process's exit code (0 sent, 1 refused or unreachable, 2 bad usage).
int SendPushCommand(int argc, char** argv, const std::string& defaultDataDir);

}  // namespace Orvik::ServicesApp
