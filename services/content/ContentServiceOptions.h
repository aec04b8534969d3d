#pragma once
#include <cstdint>
#include <string>

namespace Orvik::Services::Content {

struct ContentServiceOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  // 0: any free port
    // The folder served (assets/remote); only regular files inside it are ever answered.
    std::string root;
    std::string name = "ContentService";
};

}  // namespace Orvik::Services::Content
