/*
 * Runs one ENet host, for listening or for outgoing connections, and turns ENet's events into
 * TransportEvents under connection ids of its own. An id is tied to its ENet peer through peers_
 * and peer->data, while slots_, indexed like ENet's peer table, holds trust and timing. While Poll
 * services the host, ENet passes datagrams to Intercept first, which screens connection attempts
 * and sets size limits by trust. Drop may queue a disconnect outside Poll, so events wait in
 * pending_ until Poll hands them over. A listening host starts incoming peers as unverified; they
 * must be trusted in time or Sweep removes them.
 */
#include "platform/realtime/EnetTransport.h"

#include <enet/enet.h>

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Platform::Realtime {
namespace {

// Channel 0 carries reliable messages and channel 1 unsequenced ones; Send and Poll both depend on
// this mapping.
constexpr std::size_t kChannels = 2;
constexpr std::size_t kClientPeers = 4;
constexpr enet_uint32 kPingIntervalMs = 4000;
// Sources that were refused: attempts are dropped for 0.25 s after the second refusal, doubling
// up to 8 s, and forgiven 10 s after the last one. The table of sources is bounded.
constexpr double kFirstBar = 0.25;
constexpr double kLongestBar = 8.0;
constexpr double kForgiveAfter = 10.0;
constexpr std::size_t kMaxTrackedSources = 4096;
// What ENet may hold for a peer's messages not yet polled (and reassembled in part).
constexpr std::size_t kTrustedWaitingData = 4 * 1024 * 1024;

// The endpoint whose host is being serviced on this thread: ENet's intercept has no user data.
thread_local EnetTransport* tServicing = nullptr;

bool InitializeEnet() {
    // The first result stands for the whole process: a failed initialization is not tried again.
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        ready = enet_initialize() == 0;
        if (ready) std::atexit(enet_deinitialize);
    });
    return ready;
}

// The id is stored as the pointer value itself, so nothing is allocated or freed. A null data
// pointer reads back as 0, which stands for no connection.
void* Tag(ConnectionId id) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)); }
ConnectionId IdOf(const ENetPeer* peer) {
    return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

// True while ENet knows the peer but has not delivered its connect event. CONNECTING, where an
// outgoing attempt waits, is not included.
bool Handshaking(const ENetPeer* peer) {
    return peer->state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer->state == ENET_PEER_STATE_CONNECTION_PENDING ||
           peer->state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

}  // namespace

EnetTransport::EnetTransport(EnetTransportOptions options) : options_(std::move(options)) {}

EnetTransport::~EnetTransport() { Close(); }

double EnetTransport::Now() const {
    // A steady clock keeps the bars and timeouts unaffected by changes to the system time.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The host is in network byte order, as ENet keeps it, and the port in the machine's own order.
std::string EnetTransport::AddressText(std::uint32_t host, std::uint16_t port) {
    char text[INET_ADDRSTRLEN] = {};
    in_addr address{};
    address.s_addr = host;
    inet_ntop(AF_INET, &address, text, sizeof(text));
    return std::string(text) + ":" + std::to_string(port);
}

// A null address gives a host bound to no chosen port, and the two zeros leave bandwidth
// unlimited. slots_ gets one entry per ENet peer, so a peer's index also finds its slot.
bool EnetTransport::CreateHost(const void* address, std::size_t peers) {
    host_ = enet_host_create(static_cast<const ENetAddress*>(address), peers, kChannels, 0, 0);
    if (!host_) return false;
    host_->maximumPacketSize = options_.maxMessageSize;
    host_->maximumWaitingData = kTrustedWaitingData;
    host_->intercept = &EnetTransport::Intercept;
    slots_.assign(host_->peerCount, Slot{});
    return true;
}

std::string EnetTransport::Listen() {
    if (host_ || !InitializeEnet()) return {};
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, options_.bindAddress.c_str()) != 0) return {};
    address.port = options_.port;
    // The table holds both groups at once: with 8 connections and 4 unverified ones allowed it has
    // 12 peers, so 8 trusted clients still leave 4 places for newcomers.
    if (!CreateHost(&address, options_.maxConnections + options_.maxUnverifiedConnections)) return {};
    listening_ = true;
    // Port 0 lets the system choose, so the port actually bound is read back from the socket.
    ENetAddress bound{};
    if (enet_socket_get_address(host_->socket, &bound) != 0) return {};
    return AddressText(address.host, bound.port);
}

bool EnetTransport::EnsureClientHost() {
    if (host_) return true;
    if (!InitializeEnet()) return false;
    return CreateHost(nullptr, kClientPeers);
}

// ENet reuses its peer objects, so the connect id tells one connection from the next in the same
// place. A mismatch starts a blank, untrusted slot with its clock at now; without this a newcomer
// would inherit the trust of whoever was there before.
EnetTransport::Slot& EnetTransport::SlotOf(ENetPeer* peer) {
    auto& slot = slots_[static_cast<std::size_t>(peer - host_->peers)];
    if (!slot.known || slot.connectId != peer->connectID) {
        slot = Slot{};
        slot.known = true;
        slot.connectId = peer->connectID;
        slot.since = Now();
    }
    return slot;
}

bool EnetTransport::IsTrusted(ENetPeer* peer) {
    // A free peer is answered here because SlotOf would start a record for it.
    if (peer->state == ENET_PEER_STATE_DISCONNECTED) return false;
    return SlotOf(peer).trusted;
}

ConnectionId EnetTransport::Track(ENetPeer* peer) {
    ConnectionId id = nextConnection_++;
    peer->data = Tag(id);
    peers_[id] = peer;
    auto& slot = SlotOf(peer);
    slot.id = id;
    // Each connection gets its own counter, since packets of an earlier one in this place may
    // still hold theirs.
    slot.queued = std::make_shared<QueueCounter>();
    return id;
}

// Returns 0 on failure. Otherwise the id can be used at once, but the link is up only when Poll
// reports Connected with that same id.
ConnectionId EnetTransport::Connect(const std::string& address) {
    auto colon = address.rfind(':');
    if (colon == std::string::npos || !EnsureClientHost()) return 0;
    ENetAddress target{};
    std::string host = address.substr(0, colon);
    char* end = nullptr;
    long port = std::strtol(address.c_str() + colon + 1, &end, 10);
    // Trailing characters after the number are refused, and a missing port parses as 0 and fails
    // the range check.
    if (*end != '\0' || port <= 0 || port > 65535 || enet_address_set_host_ip(&target, host.c_str()) != 0) return 0;
    target.port = static_cast<enet_uint16>(port);
    ENetPeer* peer = enet_host_connect(host_, &target, kChannels, 0);
    if (!peer) return 0;
    auto id = Track(peer);
    SlotOf(peer).trusted = true;  // a peer this endpoint chose to reach
    return id;
}

// ENet calls this when it destroys a packet. The packet owns a heap-held shared_ptr, so the
// counter is still there even if the slot was reset first.
void EnetTransport::ReleasePacket(ENetPacket* packet) {
    auto* counter = static_cast<std::shared_ptr<QueueCounter>*>(packet->userData);
    if (!counter) return;
    (*counter)->bytes -= std::min((*counter)->bytes, packet->dataLength);
    delete counter;
    packet->userData = nullptr;
}

void EnetTransport::Send(ConnectionId connection, TransportChannel channel, std::span<const std::uint8_t> data) {
    auto it = peers_.find(connection);
    // An unknown id or an oversized message is dropped silently.
    if (it == peers_.end() || data.size() > options_.maxMessageSize) return;
    bool reliable = channel == TransportChannel::Reliable;
    auto& slot = SlotOf(it->second);
    // Only reliable data is counted, because ENet keeps it until it is acknowledged. With a limit
    // of 1000 bytes and 900 queued, a message of 200 makes 1100 and costs the peer its connection;
    // the caller learns of it from the next Poll.
    if (reliable && slot.queued && slot.queued->bytes + data.size() > options_.maxQueuedBytes) {
        // It does not take what it is sent: it is dropped rather than kept at any cost.
        Drop(it->second);
        return;
    }
    ENetPacket* packet = enet_packet_create(data.data(), data.size(),
                                            reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
    if (!packet) return;
    if (reliable && slot.queued) {
        slot.queued->bytes += data.size();
        packet->userData = new std::shared_ptr<QueueCounter>(slot.queued);
        packet->freeCallback = &EnetTransport::ReleasePacket;
    }
    // Screening lowers the limit while it handles an unverified peer's datagram.
    host_->maximumPacketSize = options_.maxMessageSize;
    // ENet takes ownership only on success. On failure, destroying the packet runs ReleasePacket,
    // which gives back the bytes counted above.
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
    ENetPeer* peer = it->second;
    auto& slot = SlotOf(peer);
    // On a listening host, turning away an unverified client counts as a refusal of its address.
    // The closing mark lets Sweep cut the peer off if it does not finish leaving.
    if (listening_ && !slot.trusted) {
        Strike(peer->address.host);
        slot.closing = true;
        slot.closingSince = Now();
    }
    // With the id cleared here and in peer->data, Poll reports neither later messages nor a
    // Disconnected event for this connection.
    slot.id = 0;
    peer->data = nullptr;
    // Packets already queued still go out before the disconnect.
    enet_peer_disconnect_later(peer, 0);
    peers_.erase(it);
}

bool EnetTransport::Trust(ConnectionId connection) {
    auto it = peers_.find(connection);
    if (it == peers_.end()) return false;
    auto& slot = SlotOf(it->second);
    if (slot.trusted) return true;
    // Counted afresh from the slots, so there is no separate total to keep in step. With
    // maxConnections at 8 and 8 trusted peers, a ninth gets false and stays unverified.
    std::size_t trusted = 0;
    for (std::size_t i = 0; i < host_->peerCount; ++i)
        if (IsTrusted(&host_->peers[i])) ++trusted;
    if (trusted >= options_.maxConnections) return false;
    SlotOf(it->second).trusted = true;
    // A verified client clears its address's record, so later refusals there count from zero.
    strikes_.erase(it->second->address.host);
    return true;
}

// Cuts a peer off at once. enet_peer_reset neither notifies the other side nor raises an event, so
// the Disconnected event is queued here. The id is read first, and data is cleared because a later
// connection in the same peer would otherwise be taken for this one.
void EnetTransport::Drop(ENetPeer* peer) {
    ConnectionId id = IdOf(peer);
    peer->data = nullptr;
    enet_peer_reset(peer);
    slots_[static_cast<std::size_t>(peer - host_->peers)] = Slot{};
    if (id && peers_.erase(id)) {
        TransportEvent disconnected;
        disconnected.kind = TransportEvent::Kind::Disconnected;
        disconnected.connection = id;
        pending_.push_back(std::move(disconnected));
    }
}

void EnetTransport::Strike(std::uint32_t address) {
    double now = Now();
    // A full table makes way for a new address by losing its expired entries first, and the least
    // recently struck one if that frees nothing.
    if (strikes_.size() >= kMaxTrackedSources && !strikes_.count(address)) {
        for (auto it = strikes_.begin(); it != strikes_.end();)
            it = now - it->second.last > kForgiveAfter ? strikes_.erase(it) : std::next(it);
        if (strikes_.size() >= kMaxTrackedSources) {
            auto oldest = std::min_element(strikes_.begin(), strikes_.end(),
                                           [](const auto& a, const auto& b) { return a.second.last < b.second.last; });
            strikes_.erase(oldest);
        }
    }
    auto& strikes = strikes_[address];
    if (now - strikes.last > kForgiveAfter) strikes.count = 0;
    ++strikes.count;
    strikes.last = now;
    // The second strike bars for 0.25 s, the third for 0.5 s, and the seventh reaches 32 times
    // 0.25, which is 8 s; later ones stay there. The capped exponent keeps the shift in range
    // however high the count goes.
    if (strikes.count >= 2)
        strikes.barredUntil = now + std::min(kLongestBar, kFirstBar * static_cast<double>(1 << std::min(strikes.count - 2, 6)));
}

// Returning 1 tells ENet that the datagram is dealt with, so it never parses it; 0 lets it carry
// on.
int EnetTransport::Intercept(ENetHost* host, ENetEvent*) {
    auto* self = tServicing;
    if (!self || self->host_ != host) return 0;
    return self->Screen() ? 0 : 1;
}

bool EnetTransport::Screen() {
    if (host_->receivedDataLength < sizeof(enet_uint16)) return true;  // ENet drops it
    enet_uint16 header = 0;
    std::memcpy(&header, host_->receivedData, sizeof(header));
    // The receiver's peer index shares its 16 bits with flag and session bits, which are masked
    // off: 0x9003 gives index 3.
    enet_uint16 peerId = ENET_NET_TO_HOST_16(header) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    // The highest id means the sender has no peer here yet, as in a connection request.
    if (peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID) return ScreenConnectAttempt();
    if (peerId >= host_->peerCount) return true;
    // Limits ENet checks as it handles this datagram's commands (and the fragments it reassembles).
    bool trusted = IsTrusted(&host_->peers[peerId]);
    // ENet keeps these limits per host while trust is per peer, so they are set again for each
    // datagram addressed to a peer.
    host_->maximumPacketSize = trusted ? options_.maxMessageSize : options_.maxUnverifiedMessageSize;
    host_->maximumWaitingData = trusted ? kTrustedWaitingData : 2 * options_.maxUnverifiedMessageSize;
    return true;
}

// Refusing here drops the request before ENet gives it a peer.
bool EnetTransport::ScreenConnectAttempt() {
    std::uint32_t address = host_->receivedAddress.host;
    auto refuse = [&] {
        ++stats_.connectAttemptsDropped;
        return false;
    };
    if (!listening_) return refuse();
    auto strikes = strikes_.find(address);
    // An attempt during a bar adds no strike, so retrying does not lengthen it.
    if (strikes != strikes_.end() && Now() < strikes->second.barredUntil) return refuse();
    std::size_t mine = 0, unverified = 0;
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
        ENetPeer* peer = &host_->peers[i];
        if (peer->state == ENET_PEER_STATE_DISCONNECTED || IsTrusted(peer)) continue;
        ++unverified;
        if (peer->address.host == address) ++mine;
    }
    // With a limit of 2, an address with two unverified peers has its third attempt refused and
    // struck.
    if (mine >= options_.maxUnverifiedPerAddress) {
        Strike(address);
        return refuse();
    }
    // A newcomer refused only because the table is full gets no strike.
    if (unverified >= options_.maxUnverifiedConnections && !MakeRoom(address, mine)) return refuse();
    return true;
}

// A connection still in ENet's handshake goes before one that finished it, then one of an address
// holding more, then the oldest; only an address holding more than the newcomer loses one. Half-open
// attempts spread over many addresses (one each) so still give way to a newcomer.
bool EnetTransport::MakeRoom(std::uint32_t newcomer, std::size_t newcomerHolds) {
    std::map<std::uint32_t, std::size_t> holds;
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
        ENetPeer* peer = &host_->peers[i];
        if (peer->state != ENET_PEER_STATE_DISCONNECTED && !IsTrusted(peer)) ++holds[peer->address.host];
    }
    ENetPeer* victim = nullptr;
    std::size_t victimHolds = 0;
    bool victimHandshaking = false;
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
        ENetPeer* peer = &host_->peers[i];
        if (peer->state == ENET_PEER_STATE_DISCONNECTED || peer->address.host == newcomer || IsTrusted(peer)) continue;
        // For a newcomer holding 1, a handshaking peer can be chosen once its address holds 2, a
        // finished one only from 3.
        std::size_t held = holds[peer->address.host];
        bool handshaking = Handshaking(peer);
        // One that finished the handshake proved its address: it gives way only to a newcomer
        // from an address holding two fewer, as before.
        if (held <= newcomerHolds || (!handshaking && held < newcomerHolds + 2)) continue;
        // Handshaking outranks the count: a handshaking peer whose address holds 2 goes before a
        // finished one whose address holds 5.
        bool better = !victim || (handshaking != victimHandshaking ? handshaking
                                  : held != victimHolds       ? held > victimHolds
                                                              : SlotOf(peer).since < SlotOf(victim).since);
        if (better) {
            victim = peer;
            victimHolds = held;
            victimHandshaking = handshaking;
        }
    }
    if (!victim) return false;
    // The address that loses a peer is struck too, so one that keeps filling the table ends up
    // barred.
    Strike(victim->address.host);
    Drop(victim);
    return true;
}

// Applies the time limits to unverified peers; trusted ones are left to ENet's own timeouts.
void EnetTransport::Sweep() {
    double now = Now();
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
        ENetPeer* peer = &host_->peers[i];
        if (peer->state == ENET_PEER_STATE_DISCONNECTED) {
            slots_[i] = Slot{};
            continue;
        }
        auto& slot = SlotOf(peer);
        if (slot.trusted) continue;
        // Without an id the peer is an incoming one that Poll has not reported yet, and the
        // shorter story of its handshake has its own timeout.
        if (Handshaking(peer) && !slot.id) {
            if (now - slot.since > options_.handshakeTimeout) {
                Strike(peer->address.host);
                Drop(peer);
            }
        } else if (slot.closing) {
            // No strike here, since Disconnect already gave one when it set the mark.
            if (now - slot.closingSince > options_.closingTimeout) Drop(peer);
        } else if (now - slot.since > options_.unverifiedLifetime) {
            Strike(peer->address.host);
            Drop(peer);
        }
    }
}

void EnetTransport::Poll(std::vector<TransportEvent>& events) {
    if (!host_) return;
    ENetEvent event;
    // Intercept finds this endpoint through the thread-local, and lets datagrams through
    // unscreened while it is null.
    tServicing = this;
    while (host_ && enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                ConnectionId id = IdOf(event.peer);
                // An outgoing peer was tagged by Connect, so its event carries the id the caller
                // already has.
                if (!id) id = Track(event.peer);  // an incoming connection
                // The runner keeps every connection busy with datagrams of its own; ENet's pings (whose
                // acknowledgements go out in datagrams of their own) are needed only seldom.
                enet_peer_ping_interval(event.peer, kPingIntervalMs);
                TransportEvent connected;
                connected.kind = TransportEvent::Kind::Connected;
                connected.connection = id;
                connected.address = AddressText(event.peer->address.host, event.peer->address.port);
                pending_.push_back(std::move(connected));
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                ConnectionId id = IdOf(event.peer);
                // A peer let go by Disconnect has no id, so its late messages are discarded, but
                // the packet must still be destroyed below.
                if (id && peers_.count(id)) {
                    TransportEvent received;
                    received.kind = TransportEvent::Kind::Received;
                    received.connection = id;
                    received.channel = event.channelID == 0 ? TransportChannel::Reliable : TransportChannel::Unreliable;
                    received.data.assign(event.packet->data, event.packet->data + event.packet->dataLength);
                    stats_.bytesReceived += event.packet->dataLength;
                    ++stats_.packetsReceived;
                    pending_.push_back(std::move(received));
                }
                enet_packet_destroy(event.packet);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                ConnectionId id = IdOf(event.peer);
                event.peer->data = nullptr;
                // An outgoing attempt that fails also ends here, giving a Disconnected with no
                // Connected before it.
                if (id && peers_.erase(id)) {
                    TransportEvent disconnected;
                    disconnected.kind = TransportEvent::Kind::Disconnected;
                    disconnected.connection = id;
                    pending_.push_back(std::move(disconnected));
                }
                break;
            }
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
    tServicing = nullptr;
    // Sweeping before the hand-over puts its disconnects into this same batch.
    if (host_ && listening_) Sweep();
    for (auto& e : pending_) events.push_back(std::move(e));
    pending_.clear();
}

TransportStats EnetTransport::Stats() const {
    // The copied counters cover message payloads; the host's totals add what went over the wire,
    // protocol overhead included.
    TransportStats stats = stats_;
    if (host_) {
        stats.wireBytesSent = host_->totalSentData;
        stats.wireBytesReceived = host_->totalReceivedData;
        stats.datagramsSent = host_->totalSentPackets;
        stats.datagramsReceived = host_->totalReceivedPackets;
    }
    return stats;
}

void EnetTransport::Flush() {
    if (host_) enet_host_flush(host_);
}

void EnetTransport::Close() {
    if (!host_) return;
    // Queued packets are sent first because disconnecting now discards each peer's queues.
    enet_host_flush(host_);
    for (auto& [id, peer] : peers_) {
        peer->data = nullptr;
        enet_peer_disconnect_now(peer, 0);
    }
    peers_.clear();
    enet_host_flush(host_);
    enet_host_destroy(host_);
    host_ = nullptr;
    listening_ = false;
    slots_.clear();
    // Undelivered events are discarded, so closing reports no Disconnected. A second Close returns
    // at once, and a null host_ allows a new Listen or Connect.
    pending_.clear();
}

}  // namespace Platform::Realtime
