#include "platform/realtime/EnetTransport.h"

#include <enet/enet.h>

#include <arpa/inet.h>

#include <cstdlib>
#include <mutex>

#include "platform/core/Debug.h"

namespace Platform::Realtime {
namespace {

constexpr std::size_t kChannels = 2;

bool InitializeEnet() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        ready = enet_initialize() == 0;
        if (ready) std::atexit(enet_deinitialize);
    });
    return ready;
}

void* Tag(ConnectionId id) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)); }
ConnectionId IdOf(const ENetPeer* peer) {
    return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

}  // namespace

EnetTransport::EnetTransport(EnetTransportOptions options) : options_(std::move(options)) {}

EnetTransport::~EnetTransport() { Close(); }

std::string EnetTransport::AddressText(std::uint32_t host, std::uint16_t port) {
    char text[INET_ADDRSTRLEN] = {};
    in_addr address{};
    address.s_addr = host;
    inet_ntop(AF_INET, &address, text, sizeof(text));
    return std::string(text) + ":" + std::to_string(port);
}

std::string EnetTransport::Listen() {
    if (host_ || !InitializeEnet()) return {};
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, options_.bindAddress.c_str()) != 0) return {};
    address.port = options_.port;
    host_ = enet_host_create(&address, options_.maxConnections, kChannels, 0, 0);
    if (!host_) return {};
    host_->maximumPacketSize = options_.maxMessageSize;
    ENetAddress bound{};
    if (enet_socket_get_address(host_->socket, &bound) != 0) return {};
    return AddressText(address.host, bound.port);
}

bool EnetTransport::EnsureClientHost() {
    if (host_) return true;
    if (!InitializeEnet()) return false;
    host_ = enet_host_create(nullptr, 4, kChannels, 0, 0);
    if (host_) host_->maximumPacketSize = options_.maxMessageSize;
    return host_ != nullptr;
}

ConnectionId EnetTransport::Track(ENetPeer* peer) {
    ConnectionId id = nextConnection_++;
    peer->data = Tag(id);
    peers_[id] = peer;
    return id;
}

ConnectionId EnetTransport::Connect(const std::string& address) {
    auto colon = address.rfind(':');
    if (colon == std::string::npos || !EnsureClientHost()) return 0;
    ENetAddress target{};
    std::string host = address.substr(0, colon);
    char* end = nullptr;
    long port = std::strtol(address.c_str() + colon + 1, &end, 10);
    if (*end != '\0' || port <= 0 || port > 65535 || enet_address_set_host_ip(&target, host.c_str()) != 0) return 0;
    target.port = static_cast<enet_uint16>(port);
    ENetPeer* peer = enet_host_connect(host_, &target, kChannels, 0);
    return peer ? Track(peer) : 0;
}

void EnetTransport::Send(ConnectionId connection, TransportChannel channel, std::span<const std::uint8_t> data) {
    auto it = peers_.find(connection);
    if (it == peers_.end() || data.size() > options_.maxMessageSize) return;
    bool reliable = channel == TransportChannel::Reliable;
    ENetPacket* packet = enet_packet_create(data.data(), data.size(),
                                            reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
    if (!packet) return;
    if (enet_peer_send(it->second, reliable ? 0 : 1, packet) != 0) {
        enet_packet_destroy(packet);
        return;
    }
    stats_.bytesSent += data.size();
    ++stats_.packetsSent;
}

void EnetTransport::Disconnect(ConnectionId connection) {
    auto it = peers_.find(connection);
    if (it == peers_.end()) return;
    it->second->data = nullptr;
    enet_peer_disconnect_later(it->second, 0);
    peers_.erase(it);
}

void EnetTransport::Poll(std::vector<TransportEvent>& events) {
    if (!host_) return;
    ENetEvent event;
    while (host_ && enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                ConnectionId id = IdOf(event.peer);
                if (!id) id = Track(event.peer);  // an incoming connection
                TransportEvent connected;
                connected.kind = TransportEvent::Kind::Connected;
                connected.connection = id;
                connected.address = AddressText(event.peer->address.host, event.peer->address.port);
                events.push_back(std::move(connected));
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                ConnectionId id = IdOf(event.peer);
                if (id && peers_.count(id)) {
                    TransportEvent received;
                    received.kind = TransportEvent::Kind::Received;
                    received.connection = id;
                    received.channel = event.channelID == 0 ? TransportChannel::Reliable : TransportChannel::Unreliable;
                    received.data.assign(event.packet->data, event.packet->data + event.packet->dataLength);
                    stats_.bytesReceived += event.packet->dataLength;
                    ++stats_.packetsReceived;
                    events.push_back(std::move(received));
                }
                enet_packet_destroy(event.packet);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                ConnectionId id = IdOf(event.peer);
                event.peer->data = nullptr;
                if (id && peers_.erase(id)) {
                    TransportEvent disconnected;
                    disconnected.kind = TransportEvent::Kind::Disconnected;
                    disconnected.connection = id;
                    events.push_back(std::move(disconnected));
                }
                break;
            }
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
}

void EnetTransport::Flush() {
    if (host_) enet_host_flush(host_);
}

void EnetTransport::Close() {
    if (!host_) return;
    enet_host_flush(host_);
    for (auto& [id, peer] : peers_) {
        peer->data = nullptr;
        enet_peer_disconnect_now(peer, 0);
    }
    peers_.clear();
    enet_host_flush(host_);
    enet_host_destroy(host_);
    host_ = nullptr;
}

}  // namespace Platform::Realtime
