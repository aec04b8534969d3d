#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "services/pubsub/PubSubServiceOptions.h"
#include "services/pubsub/protocol/IPubSubPublisher.h"

namespace Orvik::Services::PubSub {

// The title's publish/subscribe service: websockets speaking "json.webpubsub.azure.v1" on a thread
// of its own. A client opens "/client/hubs/<hub>?access_token=<token>" with a token the backend
// signed for that hub; it may join only the group its token names, and not after the backend
// removed it from that group, and on the hub "Team" send to that group what is not a chat line.
// Chat lines and notifications come from the backend through IPubSubPublisher.
class PubSubService : public IPubSubPublisher {
public:
    static constexpr const char* SubProtocol = "json.webpubsub.azure.v1";

    explicit PubSubService(PubSubServiceOptions options);  // throws without a token secret
    ~PubSubService() override;                              // stops
    PubSubService(const PubSubService&) = delete;
    PubSubService& operator=(const PubSubService&) = delete;

    // Binds and serves; throws std::runtime_error when the address cannot be bound. Starts once.
    void Start();
    // Closes every connection (close code "going away"), waits a little for the closes to be
    // answered, then joins the thread. Safe to call twice.
    void Stop();

    bool Running() const;
    std::uint16_t Port() const;
    // "ws://<address>:<port>", valid after Start.
    std::string BaseUrl() const;

    void PublishToUser(const std::string& hub, const std::string& playerId, const std::string& data) override;
    void PublishToGroup(const std::string& hub, const std::string& group, const std::string& data) override;

    // The backend took the player out of the group: its connections on the hub leave the group at
    // once (in order with what is published after this call), and addresses minted up to this
    // second no longer join it. Returns at once; any thread.
    void RemoveGroupMember(const std::string& hub, const std::string& group, const std::string& playerId);

    // Open connections, handshakes included.
    std::size_t ConnectionCount() const;
    // Bytes waiting to go out over every connection.
    std::size_t QueuedBytes() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace Orvik::Services::PubSub
