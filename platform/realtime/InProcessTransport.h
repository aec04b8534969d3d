/*
 * Declares a transport that holds only a share of the network and its endpoint number.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "platform/realtime/INetworkTransport.h"

namespace Platform::Realtime {

class InProcessNetwork;

// One endpoint of an InProcessNetwork.
class InProcessTransport : public INetworkTransport {
public:
    explicit InProcessTransport(std::shared_ptr<InProcessNetwork> network);
    ~InProcessTransport() override;

    std::string Listen() override;
    ConnectionId Connect(const std::string& address) override;
    void Send(ConnectionId connection, TransportChannel channel, std::span<const std::uint8_t> data) override;
    void Disconnect(ConnectionId connection) override;
    void Poll(std::vector<TransportEvent>& events) override;
    // Send hands its message to the network at once, so there is nothing to flush.
    void Flush() override {}
    void Close() override;
    std::size_t MaxMessageSize() const override { return 1024 * 1024; }
    TransportStats Stats() const override;

private:
    // Must stay declared before endpoint_: members are initialised in this order, and the
    // constructor opens the endpoint through network_.
    std::shared_ptr<InProcessNetwork> network_;
    std::uint32_t endpoint_ = 0;
    bool closed_ = false;
};

}  // namespace Platform::Realtime
