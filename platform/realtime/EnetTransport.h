#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/realtime/INetworkTransport.h"

struct _ENetHost;
struct _ENetPeer;

namespace Platform::Realtime {

struct EnetTransportOptions {
    std::string bindAddress = "127.0.0.1";  // where a listening endpoint binds
    std::uint16_t port = 0;                 // 0: any free port
    std::size_t maxConnections = 64;
    // Larger messages are refused when sent and dropped when they arrive.
    std::size_t maxMessageSize = 1024 * 1024;
};

// UDP through ENet: reliable messages on ENet's channel 0, unreliable (unsequenced) ones on
// channel 1. Addresses are "ip:port". Polled from the runner's ticks on the main thread.
class EnetTransport : public INetworkTransport {
public:
    explicit EnetTransport(EnetTransportOptions options = {});
    ~EnetTransport() override;

    std::string Listen() override;
    ConnectionId Connect(const std::string& address) override;
    void Send(ConnectionId connection, TransportChannel channel, std::span<const std::uint8_t> data) override;
    void Disconnect(ConnectionId connection) override;
    void Poll(std::vector<TransportEvent>& events) override;
    void Flush() override;
    void Close() override;
    std::size_t MaxMessageSize() const override { return options_.maxMessageSize; }
    TransportStats Stats() const override { return stats_; }

private:
    bool EnsureClientHost();
    ConnectionId Track(_ENetPeer* peer);
    static std::string AddressText(std::uint32_t host, std::uint16_t port);

    EnetTransportOptions options_;
    _ENetHost* host_ = nullptr;
    std::map<ConnectionId, _ENetPeer*> peers_;
    ConnectionId nextConnection_ = 1;
    TransportStats stats_;
};

}  // namespace Platform::Realtime
