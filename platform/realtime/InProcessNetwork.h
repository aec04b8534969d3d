#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/realtime/INetworkTransport.h"
#include "platform/realtime/RealtimeServices.h"

namespace Platform::Realtime {

// How the in-process network treats what goes through it. Latency and jitter delay every message;
// loss drops unreliable messages and makes reliable ones arrive a retransmission later (a reliable
// message is never lost); duplicates repeat messages, which reliable delivery filters out.
struct InProcessConditions {
    double latency = 0;     // seconds, one way
    double jitter = 0;      // seconds added at random, up to this
    double loss = 0;        // 0..1
    double duplicate = 0;   // 0..1
};

// A network inside one process for tests: endpoints connected through queues, timed by the current
// engine's clock (on the manual clock: deterministic, with a seeded generator for loss and jitter),
// with a session directory and a check of custom authentication of its own. Runners of several
// engines of one process can share one network.
class InProcessNetwork : public std::enable_shared_from_this<InProcessNetwork> {
public:
    // Answers the verified user id for a peer's "username" and "token" in a session, or none.
    using TokenCheck = std::function<std::optional<std::string>(const std::string& username, const std::string& token,
                                                                const std::string& session)>;

    static std::shared_ptr<InProcessNetwork> Create(std::uint32_t seed = 1);

    void SetConditions(InProcessConditions conditions) { conditions_ = conditions; }
    const InProcessConditions& Conditions() const { return conditions_; }
    void SetTokenCheck(TokenCheck check) { tokenCheck_ = std::move(check); }
    // Times messages by this clock (seconds) instead of the current engine's: for peers whose
    // engines' clocks disagree, which must still share one time for what is in flight.
    void SetClock(std::function<double()> now) { clock_ = std::move(now); }

    // A transport, directory and authenticator on this network.
    RealtimeServices Services();
    std::unique_ptr<INetworkTransport> CreateEndpoint();
    // The registered session names.
    std::vector<std::string> Sessions() const;

    // --- used by the network's own pieces ---
    struct Registration {
        std::string address;
        std::string hostUserId;
        std::string hostKey;
    };
    std::optional<std::string> CheckToken(const std::string& username, const std::string& token,
                                          const std::string& session) const;
    std::map<std::string, Registration>& Registrations() { return registrations_; }
    std::string NewHostKey() { return "host-key-" + std::to_string(++hostKeys_); }

    std::uint32_t OpenEndpoint();
    void CloseEndpoint(std::uint32_t endpoint);
    std::string Listen(std::uint32_t endpoint);
    ConnectionId Connect(std::uint32_t endpoint, const std::string& address);
    void Send(std::uint32_t endpoint, ConnectionId connection, TransportChannel channel, std::vector<std::uint8_t> data);
    void Disconnect(std::uint32_t endpoint, ConnectionId connection);
    void Poll(std::uint32_t endpoint, std::vector<TransportEvent>& events);
    TransportStats Stats(std::uint32_t endpoint) const;

private:
    InProcessNetwork(std::uint32_t seed) : random_(seed) {}

    struct Message {
        enum class Kind { Connected, Data, Disconnected };
        Kind kind = Kind::Data;
        double deliverAt = 0;
        std::uint64_t order = 0;
        ConnectionId connection = 0;  // at the receiving endpoint
        TransportChannel channel = TransportChannel::Reliable;
        std::uint64_t sequence = 0;   // reliable: per connection and direction
        std::vector<std::uint8_t> data;
        std::string address;
    };
    struct HalfConnection {
        std::uint32_t peerEndpoint = 0;
        ConnectionId peerConnection = 0;
        std::uint64_t nextSendSequence = 0;
        std::uint64_t nextReceiveSequence = 0;
        std::map<std::uint64_t, Message> reorder;
        bool open = true;
    };
    struct Endpoint {
        bool listening = false;
        ConnectionId nextConnection = 1;
        std::map<ConnectionId, HalfConnection> connections;
        std::vector<Message> inFlight;  // bound here
        TransportStats stats;
    };

    double Now() const;
    double Random01() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
    double TransitTime() { return conditions_.latency + (conditions_.jitter > 0 ? Random01() * conditions_.jitter : 0.0); }
    double RetransmitTime() const { return std::max(2 * conditions_.latency + conditions_.jitter, 1.0 / 60); }
    void Deliver(std::uint32_t to, Message message, bool reliable);
    void SendReliable(std::uint32_t from, ConnectionId connection, Message message);

    InProcessConditions conditions_;
    TokenCheck tokenCheck_;
    std::function<double()> clock_;
    std::mt19937 random_;
    std::map<std::uint32_t, Endpoint> endpoints_;
    std::uint32_t nextEndpoint_ = 1;
    std::uint64_t nextOrder_ = 0;
    std::map<std::string, Registration> registrations_;
    std::uint64_t hostKeys_ = 0;
};

}  // namespace Platform::Realtime
