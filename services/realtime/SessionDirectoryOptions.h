#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvik::Services::Realtime {

struct SessionDirectoryOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  // 0: any free port
    // A registration lapses unless its host refreshes it within this.
    std::chrono::milliseconds lease = std::chrono::seconds(60);
    std::size_t bodyLimit = 16 * 1024;
};

}  // namespace Orvik::Services::Realtime
