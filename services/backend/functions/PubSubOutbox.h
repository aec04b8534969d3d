#pragma once
#include <string>
#include <vector>

#include "src/data/Json.h"

namespace Orvik::Services::PubSub {
class IPubSubPublisher;
}

namespace Orvik::Services::Backend::Functions {

// What one function call publishes through the pub/sub service. It is kept until the call's changes
// are stored, so that nobody hears of something that was rolled back.
class PubSubOutbox {
public:
    void ToPlayer(std::string hub, std::string playerId, std::string data);
    void ToGroup(std::string hub, std::string group, std::string data);
    // A notification record of the shared models, for the player's "Notification" hub.
    template <class T>
    void Notify(std::string playerId, const T& notification) {
        ToPlayer("Notification", std::move(playerId), Json::Dump(notification));
    }

    bool Empty() const { return entries_.empty(); }
    void Deliver(PubSub::IPubSubPublisher& publisher) const;

private:
    struct Entry {
        bool toGroup;
        std::string hub;
        std::string target;
        std::string data;
    };
    std::vector<Entry> entries_;
};

}  // namespace Orvik::Services::Backend::Functions
