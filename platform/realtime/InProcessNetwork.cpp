/*
 * Simulates a network between runners of one process, with delay, loss and duplication. A
 * connection is two halves, one in each endpoint, each naming the other's endpoint and connection
 * id. Sending stamps a message with a delivery time and puts it in the receiving endpoint's
 * in-flight queue; it reaches the runner when that endpoint's Poll finds it due. Reliable messages
 * also carry a sequence number per direction, by which Poll restores order and drops repeats.
 * Session registrations are kept here too and go with the endpoint whose address they name.
 */
#include "platform/realtime/InProcessNetwork.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/realtime/InProcessSessionDirectory.h"
#include "platform/realtime/InProcessTransport.h"

namespace Platform::Realtime {
namespace {

// Endpoints look like loopback addresses, the endpoint as port, so a session directory that takes
// only "ip:port" on the caller's own host takes them too.
constexpr const char* kAddressPrefix = "127.0.0.1:";

}  // namespace

// Services and CreateEndpoint call shared_from_this, which works only on an object that a
// shared_ptr owns, as the one made here is.
std::shared_ptr<InProcessNetwork> InProcessNetwork::Create(std::uint32_t seed) {
    return std::shared_ptr<InProcessNetwork>(new InProcessNetwork(seed));
}

// The transport factory captures a shared pointer, so the network lives at least as long as the
// returned services. Directory and authenticator are one object.
RealtimeServices InProcessNetwork::Services() {
    RealtimeServices services;
    auto self = shared_from_this();
    services.transport = [self] { return self->CreateEndpoint(); };
    auto directory = std::make_shared<InProcessSessionDirectory>(self);
    services.directory = directory;
    services.authenticator = directory;
    return services;
}

std::unique_ptr<INetworkTransport> InProcessNetwork::CreateEndpoint() {
    return std::make_unique<InProcessTransport>(shared_from_this());
}

std::vector<std::string> InProcessNetwork::Sessions() const {
    std::vector<std::string> names;
    for (const auto& [name, registration] : registrations_) names.push_back(name);
    return names;
}

std::optional<std::string> InProcessNetwork::CheckToken(const std::string& username, const std::string& token,
                                                        const std::string& session) const {
    if (!tokenCheck_) return std::nullopt;
    return tokenCheck_(username, token, session);
}

// Unscaled time keeps messages moving while game time is slowed or stopped. With neither a clock
// nor an engine the time stays 0, so a message with a transit time above zero remains in flight.
double InProcessNetwork::Now() const {
    if (clock_) return clock_();
    auto* engine = Platform::Core::Engine::Current();
    return engine ? engine->time().unscaledTime : 0.0;
}

std::uint32_t InProcessNetwork::OpenEndpoint() {
    auto id = nextEndpoint_++;
    endpoints_[id];
    return id;
}

// Open connections are ended before the endpoint is erased because SendReliable looks the sender
// up; their farewells then sit in the peers' queues and outlive it. Messages still on their way
// here are lost with the endpoint.
void InProcessNetwork::CloseEndpoint(std::uint32_t endpoint) {
    auto it = endpoints_.find(endpoint);
    if (it == endpoints_.end()) return;
    std::vector<ConnectionId> open;
    for (const auto& [connection, half] : it->second.connections)
        if (half.open) open.push_back(connection);
    for (auto connection : open) Disconnect(endpoint, connection);
    std::string address = kAddressPrefix + std::to_string(endpoint);
    for (auto r = registrations_.begin(); r != registrations_.end();) {
        r = r->second.address == address ? registrations_.erase(r) : std::next(r);
    }
    endpoints_.erase(endpoint);
}

std::string InProcessNetwork::Listen(std::uint32_t endpoint) {
    auto it = endpoints_.find(endpoint);
    if (it == endpoints_.end()) return {};
    it->second.listening = true;
    return kAddressPrefix + std::to_string(endpoint);
}

ConnectionId InProcessNetwork::Connect(std::uint32_t endpoint, const std::string& address) {
    std::string prefix = kAddressPrefix;
    if (address.rfind(prefix, 0) != 0) return 0;
    std::uint32_t target = 0;
    try {
        target = static_cast<std::uint32_t>(std::stoul(address.substr(prefix.size())));
    } catch (const std::exception&) {
        return 0;
    }
    auto from = endpoints_.find(endpoint);
    if (from == endpoints_.end()) return 0;
    ConnectionId local = from->second.nextConnection++;
    auto& half = from->second.connections[local];
    auto to = endpoints_.find(target);
    if (to == endpoints_.end() || !to->second.listening || target == endpoint) {
        // Nobody listens there: the attempt ends as a disconnection.
        Message refused;
        refused.kind = Message::Kind::Disconnected;
        refused.deliverAt = Now() + TransitTime();
        refused.connection = local;
        Deliver(endpoint, std::move(refused), false);
        return local;
    }
    ConnectionId remote = to->second.nextConnection++;
    half.peerEndpoint = target;
    half.peerConnection = remote;
    auto& back = to->second.connections[remote];
    back.peerEndpoint = endpoint;
    back.peerConnection = local;

    // The host hears of the connection after one transit, the client after a round trip: with
    // every transit 0.05 s and no loss, at 0.05 and 0.10. Each notice takes the first sequence
    // number of its direction, so reliable data sent right after Connect waits behind it.
    double arrives = Now() + TransitTime();
    Message atHost;
    atHost.kind = Message::Kind::Connected;
    atHost.address = kAddressPrefix + std::to_string(endpoint);
    SendReliable(endpoint, local, atHost);
    Message atClient;
    atClient.kind = Message::Kind::Connected;
    atClient.address = address;
    atClient.deliverAt = arrives + TransitTime();
    SendReliable(target, remote, atClient);
    return local;
}

// Loss only delays a reliable message: with a transit of 0.05 s and retransmits of 0.2 s, two
// losses deliver it at 0.45 s, and a duplicate would follow at 0.65 s. Later messages may overtake
// it meanwhile; the sequence number lets Poll undo that. A deliverAt set by the caller acts as the
// earliest time.
void InProcessNetwork::SendReliable(std::uint32_t from, ConnectionId connection, Message message) {
    auto endpoint = endpoints_.find(from);
    if (endpoint == endpoints_.end()) return;
    auto half = endpoint->second.connections.find(connection);
    if (half == endpoint->second.connections.end()) return;
    message.channel = TransportChannel::Reliable;
    message.sequence = half->second.nextSendSequence++;
    message.connection = half->second.peerConnection;
    double at = std::max(message.deliverAt, Now() + TransitTime());
    // A lost transmission is sent again a retransmission later; it still arrives.
    while (conditions_.loss > 0 && Random01() < conditions_.loss) at += RetransmitTime();
    message.deliverAt = at;
    if (conditions_.duplicate > 0 && Random01() < conditions_.duplicate) {
        Message copy = message;
        copy.deliverAt = at + RetransmitTime();
        Deliver(half->second.peerEndpoint, std::move(copy), true);
    }
    Deliver(half->second.peerEndpoint, std::move(message), true);
}

void InProcessNetwork::Send(std::uint32_t endpoint, ConnectionId connection, TransportChannel channel,
                            std::vector<std::uint8_t> data) {
    auto from = endpoints_.find(endpoint);
    if (from == endpoints_.end()) return;
    auto half = from->second.connections.find(connection);
    // A half without a peer endpoint is left by a refused attempt; what is sent on it is neither
    // counted nor delivered.
    if (half == from->second.connections.end() || !half->second.open || !half->second.peerEndpoint) return;
    from->second.stats.bytesSent += data.size();
    ++from->second.stats.packetsSent;
    Message message;
    message.kind = Message::Kind::Data;
    message.data = std::move(data);
    if (channel == TransportChannel::Reliable) {
        SendReliable(endpoint, connection, std::move(message));
        return;
    }
    // The sender's counters have already taken this message, so a lost one still counts as sent.
    if (conditions_.loss > 0 && Random01() < conditions_.loss) return;
    message.channel = TransportChannel::Unreliable;
    message.connection = half->second.peerConnection;
    message.deliverAt = Now() + TransitTime();
    if (conditions_.duplicate > 0 && Random01() < conditions_.duplicate) {
        Message copy = message;
        copy.deliverAt += TransitTime();
        Deliver(half->second.peerEndpoint, std::move(copy), false);
    }
    Deliver(half->second.peerEndpoint, std::move(message), false);
}

// The farewell takes the next sequence number, so the other side first receives the reliable data
// sent before it. This side gets no event of its own: once the half is closed, Poll drops what
// arrives for it.
void InProcessNetwork::Disconnect(std::uint32_t endpoint, ConnectionId connection) {
    auto from = endpoints_.find(endpoint);
    if (from == endpoints_.end()) return;
    auto half = from->second.connections.find(connection);
    if (half == from->second.connections.end() || !half->second.open) return;
    if (half->second.peerEndpoint && endpoints_.count(half->second.peerEndpoint)) {
        Message bye;
        bye.kind = Message::Kind::Disconnected;
        SendReliable(endpoint, connection, std::move(bye));
    }
    half->second.open = false;
}

// Order numbers run across the whole network and settle ties between messages due at the same
// time. A message to an endpoint that no longer exists vanishes.
void InProcessNetwork::Deliver(std::uint32_t to, Message message, bool) {
    auto endpoint = endpoints_.find(to);
    if (endpoint == endpoints_.end()) return;
    message.order = nextOrder_++;
    endpoint->second.inFlight.push_back(std::move(message));
}

void InProcessNetwork::Poll(std::uint32_t endpointId, std::vector<TransportEvent>& events) {
    auto endpoint = endpoints_.find(endpointId);
    if (endpoint == endpoints_.end()) return;
    auto& self = endpoint->second;
    double now = Now();
    std::vector<Message> due;
    // Messages not yet due move to the front and stay; the due tail is taken out. The small
    // tolerance lets a message through when its time misses the clock only by floating-point
    // rounding.
    auto split = std::stable_partition(self.inFlight.begin(), self.inFlight.end(),
                                       [&](const Message& m) { return m.deliverAt > now + 1e-9; });
    std::move(split, self.inFlight.end(), std::back_inserter(due));
    self.inFlight.erase(split, self.inFlight.end());
    std::sort(due.begin(), due.end(), [](const Message& a, const Message& b) {
        return a.deliverAt < b.deliverAt || (a.deliverAt == b.deliverAt && a.order < b.order);
    });
    auto emit = [&](Message& m) {
        TransportEvent event;
        event.connection = m.connection;
        event.channel = m.channel;
        event.address = m.address;
        switch (m.kind) {
            case Message::Kind::Connected: event.kind = TransportEvent::Kind::Connected; break;
            case Message::Kind::Disconnected: event.kind = TransportEvent::Kind::Disconnected; break;
            case Message::Kind::Data:
                event.kind = TransportEvent::Kind::Received;
                // Counted on emission, so repeats of reliable messages and data for a closed half
                // stay out of the received totals.
                self.stats.bytesReceived += m.data.size();
                ++self.stats.packetsReceived;
                event.data = std::move(m.data);
                break;
        }
        events.push_back(std::move(event));
    };
    for (auto& message : due) {
        auto half = self.connections.find(message.connection);
        if (half == self.connections.end()) continue;
        if (message.channel == TransportChannel::Unreliable) {
            if (half->second.open) emit(message);
            continue;
        }
        auto& connection = half->second;
        // A repeat is either below the next expected number or still waiting in reorder. With 3
        // expected, the arrival of 5 and then 4 emits nothing; 3 then releases 3, 4 and 5.
        if (message.sequence < connection.nextReceiveSequence || connection.reorder.count(message.sequence)) continue;
        connection.reorder.emplace(message.sequence, std::move(message));
        while (!connection.reorder.empty() && connection.reorder.begin()->first == connection.nextReceiveSequence) {
            auto next = std::move(connection.reorder.begin()->second);
            connection.reorder.erase(connection.reorder.begin());
            ++connection.nextReceiveSequence;
            // The sequence advances for a closed half too, which empties the buffer without
            // events. A Disconnected closes the half before it is emitted, so it is the last event
            // of its connection.
            if (!connection.open) continue;
            if (next.kind == Message::Kind::Disconnected) connection.open = false;
            emit(next);
        }
    }
}

TransportStats InProcessNetwork::Stats(std::uint32_t endpoint) const {
    auto it = endpoints_.find(endpoint);
    return it == endpoints_.end() ? TransportStats{} : it->second.stats;
}

}  // namespace Platform::Realtime
