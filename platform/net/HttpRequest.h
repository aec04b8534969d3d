#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Net {

// One HTTP/1.1 exchange as the caller describes it. Only "http://" addresses are accepted.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // For the whole exchange, connecting included; zero or less: the client's default.
    std::chrono::milliseconds timeout{0};
    // An answer whose body grows past this fails, so a wrong or hostile server cannot fill memory.
    std::size_t maxResponseBytes = 64 * 1024 * 1024;
    // Body bytes received so far and the announced length when known; called on the main thread
    // between frames' network polls, never after the request's task has completed.
    std::function<void(std::uint64_t received, std::optional<std::uint64_t> total)> onProgress;
};

}  // namespace Platform::Net
