#pragma once
#include <sys/types.h>

#include <fstream>
#include <string>

namespace Orvik::Testing {

// The resident set of a process (this one by default) in megabytes, from /proc; -1 when unreadable.
inline double ResidentMegabytes(pid_t pid = 0) {
    std::ifstream status(pid ? "/proc/" + std::to_string(pid) + "/status" : std::string("/proc/self/status"));
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return -1;
}

}  // namespace Orvik::Testing
