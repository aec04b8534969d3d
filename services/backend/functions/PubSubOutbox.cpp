#include "services/backend/functions/PubSubOutbox.h"

#include "services/pubsub/protocol/IPubSubPublisher.h"

namespace Orvik::Services::Backend::Functions {

void PubSubOutbox::ToPlayer(std::string hub, std::string playerId, std::string data) {
    entries_.push_back({false, std::move(hub), std::move(playerId), std::move(data)});
}

void PubSubOutbox::ToGroup(std::string hub, std::string group, std::string data) {
    entries_.push_back({true, std::move(hub), std::move(group), std::move(data)});
}

void PubSubOutbox::Deliver(PubSub::IPubSubPublisher& publisher) const {
    for (const auto& entry : entries_) {
        if (entry.toGroup)
            publisher.PublishToGroup(entry.hub, entry.target, entry.data);
        else
            publisher.PublishToUser(entry.hub, entry.target, entry.data);
    }
}

}  // namespace Orvik::Services::Backend::Functions
