#pragma once
#include <string>

#include "src/data/JsonFwd.h"
#include "src/pubsub/TeamMessageData.h"

namespace Orvik {

// The envelope of the team protocol: the payload's type string and the payload's own JSON text.
// Written whole as JSON text into the Message of a "GroupMessage" notification.
struct TeamMessage {
    std::string Type;
    std::string Data;

    static TeamMessage Create(const TeamMessageNotifyReadyMatchMaking& payload);
    static TeamMessage Create(const TeamMessageMemberChanged& payload);
    static TeamMessage Create(const TeamMessageStartMatchMaking& payload);
    static TeamMessage Create(const TeamMessageNotifyMatchMakingQueue& payload);
    static TeamMessage Create(const TeamMessagePing& payload);
    static TeamMessage Create(const TeamMessagePong& payload);

    // "Type" then "Data", as peers read it.
    std::string ToJsonText() const;
};

void ReadJson(const Json::Reader& in, TeamMessage& value);

}  // namespace Orvik
