/*
 * Forwards transport calls to the shared network under the endpoint number opened at construction.
 * After Close, Listen answers an empty string, Connect answers 0, and Send, Disconnect and Poll do
 * nothing.
 */
#include "platform/realtime/InProcessTransport.h"

#include "platform/realtime/InProcessNetwork.h"

namespace Platform::Realtime {

InProcessTransport::InProcessTransport(std::shared_ptr<InProcessNetwork> network)
    : network_(std::move(network)), endpoint_(network_->OpenEndpoint()) {}

InProcessTransport::~InProcessTransport() { Close(); }

std::string InProcessTransport::Listen() { return closed_ ? std::string() : network_->Listen(endpoint_); }

ConnectionId InProcessTransport::Connect(const std::string& address) {
    return closed_ ? 0 : network_->Connect(endpoint_, address);
}

void InProcessTransport::Send(ConnectionId connection, TransportChannel channel, std::span<const std::uint8_t> data) {
    // A message of exactly the limit still goes; a longer one is dropped and the caller gets no
    // error.
    if (closed_ || data.size() > MaxMessageSize()) return;
    network_->Send(endpoint_, connection, channel, std::vector<std::uint8_t>(data.begin(), data.end()));
}

void InProcessTransport::Disconnect(ConnectionId connection) {
    if (!closed_) network_->Disconnect(endpoint_, connection);
}

void InProcessTransport::Poll(std::vector<TransportEvent>& events) {
    if (!closed_) network_->Poll(endpoint_, events);
}

void InProcessTransport::Close() {
    if (closed_) return;
    // Set before the call, so the destructor after an explicit Close does not close the endpoint
    // again.
    closed_ = true;
    network_->CloseEndpoint(endpoint_);
}

TransportStats InProcessTransport::Stats() const { return network_->Stats(endpoint_); }

}  // namespace Platform::Realtime
