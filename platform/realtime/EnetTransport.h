#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/realtime/INetworkTransport.h"
#include "platform/realtime/WireProtocol.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;
struct _ENetPacket;

namespace Platform::Realtime {

struct EnetTransportOptions {
    std::string bindAddress = "127.0.0.1";  // where a listening endpoint binds
    std::uint16_t port = 0;                 // 0: any free port
    // Slots for verified peers (Trust); connections not verified yet have slots of their own, so
    // they never take a player's.
    std::size_t maxConnections = 64;
    std::size_t maxUnverifiedConnections = 128;
    std::size_t maxUnverifiedPerAddress = 4;
    // Larger messages are refused when sent and dropped, by ENet, when they arrive: from a verified
    // peer the largest packet of the wire protocol, from one not verified yet its hello.
    std::size_t maxMessageSize = WireProtocol::MaxPacketSize;
    std::size_t maxUnverifiedMessageSize = WireProtocol::MaxHelloPacketSize;
    // A peer with more reliable bytes sent to it and not acknowledged is dropped.
    std::size_t maxQueuedBytes = 4 * 1024 * 1024;
    // Seconds an incoming connection may take to finish ENet's handshake, an unverified one may
    // stay open whatever its runner does, and a closed unverified one may take to acknowledge.
    double handshakeTimeout = 1.0;
    double unverifiedLifetime = 15.0;
    double closingTimeout = 1.0;
};

// UDP through ENet: reliable messages on ENet's channel 0, unreliable (unsequenced) ones on
// channel 1. Addresses are "ip:port". Polled from the runner's ticks on the main thread.
//
// A listening endpoint screens every datagram before ENet handles it: a connection attempt takes a
// slot only while its source address holds fewer than maxUnverifiedPerAddress unverified
// connections and is not slowed down; when the unverified slots are full, the oldest one still in
// ENet's handshake of an address holding more than the newcomer makes room (one that finished the
// handshake, only for a newcomer from an address holding two fewer). A source whose
// connections are refused, or never finish the handshake, has its attempts dropped for a while
// that doubles with each refusal. Datagrams of unverified peers are held to the hello's size.
class EnetTransport : public INetworkTransport {
public:
    explicit EnetTransport(EnetTransportOptions options = {});
    ~EnetTransport() override;

    std::string Listen() override;
    ConnectionId Connect(const std::string& address) override;
    void Send(ConnectionId connection, TransportChannel channel, std::span<const std::uint8_t> data) override;
    void Disconnect(ConnectionId connection) override;
    bool Trust(ConnectionId connection) override;
    void Poll(std::vector<TransportEvent>& events) override;
    void Flush() override;
    void Close() override;
    std::size_t MaxMessageSize() const override { return options_.maxMessageSize; }
    TransportStats Stats() const override;

private:
    struct QueueCounter {
        std::size_t bytes = 0;
    };
    // What this endpoint knows of the occupant of one ENet peer slot.
    struct Slot {
        std::uint32_t connectId = 0;
        bool known = false;
        ConnectionId id = 0;
        bool trusted = false;
        bool closing = false;
        double since = 0;         // first seen
        double closingSince = 0;
        std::shared_ptr<QueueCounter> queued;
    };
    struct Strikes {
        int count = 0;
        double last = 0;
        double barredUntil = 0;
    };

    static int Intercept(_ENetHost* host, _ENetEvent* event);
    static void ReleasePacket(_ENetPacket* packet);
    bool Screen();
    bool ScreenConnectAttempt();
    bool MakeRoom(std::uint32_t newcomer, std::size_t newcomerHolds);
    void Sweep();
    void Strike(std::uint32_t address);
    bool EnsureClientHost();
    bool CreateHost(const void* address, std::size_t peers);
    ConnectionId Track(_ENetPeer* peer);
    Slot& SlotOf(_ENetPeer* peer);
    bool IsTrusted(_ENetPeer* peer);
    // Frees the slot at once; the runner hears Disconnected at the next poll.
    void Drop(_ENetPeer* peer);
    double Now() const;
    static std::string AddressText(std::uint32_t host, std::uint16_t port);

    EnetTransportOptions options_;
    _ENetHost* host_ = nullptr;
    bool listening_ = false;
    std::map<ConnectionId, _ENetPeer*> peers_;
    std::vector<Slot> slots_;
    std::map<std::uint32_t, Strikes> strikes_;
    std::vector<TransportEvent> pending_;
    ConnectionId nextConnection_ = 1;
    TransportStats stats_;
};

}  // namespace Platform::Realtime
