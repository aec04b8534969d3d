#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Orvik::Services::Push {

struct PushServiceOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  // 0: any free port
    // Who may send over HTTP (header "X-PushServerKey"); empty: nobody, only in-process callers.
    std::string serverKey;
    // The sender messages name as their origin.
    std::string senderId = "orvik-services";
    // A token nobody polled for this long is forgotten, with its messages and its registration.
    std::chrono::milliseconds tokenIdleLifetime = std::chrono::hours(1);
    // Live tokens; beyond it the one idle longest that no player registered is forgotten, and with
    // every one registered a new token is refused.
    std::size_t maxTokens = 10000;
    // Live tokens one player holds; beyond it the one of its own idle longest is forgotten.
    std::size_t maxTokensPerPlayer = 4;
    // Undelivered messages per token; beyond it the oldest is dropped.
    std::size_t maxQueuedMessages = 100;
    std::size_t bodyLimit = 64 * 1024;
    // The service's clock; empty: the system clock. Tests step it to expire tokens.
    std::function<std::chrono::system_clock::time_point()> clock;
};

}  // namespace Orvik::Services::Push
