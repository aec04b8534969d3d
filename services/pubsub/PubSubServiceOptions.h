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
    // Connections one source address may hold, counted the same way. 0: half of maxConnections
    // (at least one), so that one address never locks the others out.
    std::size_t maxConnectionsPerSource = 0;
    // Of those, connections still in the handshake. 0: a sixteenth of maxConnections (at least
    // one). When every place is taken a newcomer makes room: the source holding the most loses its
    // oldest connection still in the handshake. Open connections are never closed for room.
    std::size_t maxHandshakesPerSource = 0;
    // Open connections of one player on one hub; a newer one closes the oldest ("policy", 1008).
    std::size_t maxConnectionsPerPlayer = 4;
    // A client frame larger than this closes its connection.
    std::size_t maxFrameBytes = 64 * 1024;
    // Bytes waiting to go out to one connection; a receiver that falls this far behind is dropped.
    std::size_t maxQueuedBytes = 1024 * 1024;
    // From the accept to the websocket handshake's end, and for a close to be answered. Until the
    // handshake is done a connection is not live: it is in no hub and receives nothing.
    std::chrono::milliseconds handshakeTimeout = std::chrono::seconds(5);
    // How long a removal from a group is remembered: an address minted before it no longer joins
    // that group. Longer than the addresses the backend mints live.
    std::chrono::seconds removalMemory = std::chrono::hours(24);
    // A connection that sends nothing for this long is pinged, and dropped when the ping goes unanswered.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(60);
    // The clock tokens are checked against; empty: the system clock.
    std::function<std::chrono::system_clock::time_point()> clock;
    std::string name = "PubSubService";
};

}  // namespace Orvik::Services::PubSub
