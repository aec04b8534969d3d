#pragma once
#include <string>

namespace Orvik::Services::PubSub {

// Where the backend's functions hand what the pub/sub service delivers. `data` is one JSON value as
// text; it reaches each receiver as the "data" of a "message" frame from the server. Both calls
// return at once and may come from any thread; what is sent to nobody is dropped.
class IPubSubPublisher {
public:
    virtual ~IPubSubPublisher() = default;
    // Every connection of that player on the hub.
    virtual void PublishToUser(const std::string& hub, const std::string& playerId, const std::string& data) = 0;
    // Every connection that joined the group of the hub.
    virtual void PublishToGroup(const std::string& hub, const std::string& group, const std::string& data) = 0;
};

}  // namespace Orvik::Services::PubSub
