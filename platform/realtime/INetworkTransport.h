#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Platform::Realtime {

// One connection of a transport endpoint; 0 is none.
using ConnectionId = std::uint32_t;

// Reliable: every message arrives once and in the order sent on its connection. Unreliable: a
// message may be lost or repeated and comes in any order.
enum class TransportChannel : std::uint8_t { Reliable = 0, Unreliable = 1 };

struct TransportEvent {
    enum class Kind { Connected, Disconnected, Received };
    Kind kind = Kind::Received;
    ConnectionId connection = 0;
    TransportChannel channel = TransportChannel::Reliable;
    std::vector<std::uint8_t> data;
    std::string address;  // Connected: the other side's address
};

struct TransportStats {
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;
    std::uint64_t packetsSent = 0;
    std::uint64_t packetsReceived = 0;
    std::uint64_t connectAttemptsDropped = 0;  // before they took a slot (per-source limits)
    // What went over the wire below the messages (a datagram transport's own framing, acknowledgements
    // and pings included): payload bytes of the datagrams and their number; 0 where there is no wire.
    std::uint64_t wireBytesSent = 0;
    std::uint64_t wireBytesReceived = 0;
    std::uint64_t datagramsSent = 0;
    std::uint64_t datagramsReceived = 0;
};

// Moves datagrams between runners. A runner owns one endpoint and polls it from its ticks on the
// main thread; nothing of a transport runs on another thread as far as the runner can tell.
class INetworkTransport {
public:
    virtual ~INetworkTransport() = default;

    // Opens the endpoint for incoming connections and answers the address clients connect to;
    // empty when it cannot listen.
    virtual std::string Listen() = 0;
    // Starts a connection; its Connected (or Disconnected) event follows. 0 when the address is not
    // one this transport can reach.
    virtual ConnectionId Connect(const std::string& address) = 0;
    virtual void Send(ConnectionId connection, TransportChannel channel, std::span<const std::uint8_t> data) = 0;
    // Ends a connection after what was already sent on it; the other side gets Disconnected. A
    // listening endpoint counts closing a connection it never trusted as a refusal of its source.
    virtual void Disconnect(ConnectionId connection) = 0;
    // A listening endpoint: the runner verified this incoming connection's peer. It moves to the
    // slots kept for verified peers, and the limits on connections not verified yet (message size,
    // connections per source address, deadlines) stop applying to it. False when no such slot is
    // free.
    virtual bool Trust(ConnectionId) { return true; }
    // Events that arrived since the last poll, in the order they happened on each connection.
    virtual void Poll(std::vector<TransportEvent>& events) = 0;
    // Hands what was sent to the wire.
    virtual void Flush() = 0;
    // Closes every connection and the endpoint.
    virtual void Close() = 0;
    // The largest message Send takes.
    virtual std::size_t MaxMessageSize() const = 0;

    virtual TransportStats Stats() const = 0;
};

}  // namespace Platform::Realtime
