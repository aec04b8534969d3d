#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Orvik::Services::PubSub {

struct PubSubServiceOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  // 0: any free port; read it with PubSubService::Port()
    // Shared with the backend, which signs the clients' access tokens with it. Required.
    std::string tokenSecret;
    // Connections over this many (handshakes included) are closed as soon as they are accepted.
    std::size_t maxConnections = 1024;
    // A client frame larger than this closes its connection.
    std::size_t maxFrameBytes = 64 * 1024;
    // Bytes waiting to go out to one connection; a receiver that falls this far behind is dropped.
    std::size_t maxQueuedBytes = 1024 * 1024;
    // From the accept to the websocket handshake's end, and for a close to be answered.
    std::chrono::milliseconds handshakeTimeout = std::chrono::seconds(10);
    // A connection that sends nothing for this long is pinged, and dropped when the ping goes unanswered.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(60);
    // The clock tokens are checked against; empty: the system clock.
    std::function<std::chrono::system_clock::time_point()> clock;
    std::string name = "PubSubService";
};

}  // namespace Orvik::Services::PubSub
