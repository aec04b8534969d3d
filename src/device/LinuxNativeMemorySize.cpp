/*
 * Adds up the kilobyte figures of the lines starting with "Pss:" and returns bytes; "Pss_Anon:"
 * and its like lack that prefix, so no page counts twice.
 */
#include "src/device/LinuxNativeMemorySize.h"

#include <fstream>
#include <sstream>

namespace Orvik::NativeMemorySize {

std::int64_t LinuxNativeMemorySize::Get() {
    std::ifstream in(path_);
    std::string line;
    std::int64_t total = 0;
    while (std::getline(in, line)) {
        if (line.rfind("Pss:", 0) != 0) continue;
        std::istringstream fields(line.substr(4));
        std::int64_t kilobytes = 0;
        if (fields >> kilobytes) total += kilobytes * 1024;
    }
    return total;
}

}  // namespace Orvik::NativeMemorySize
