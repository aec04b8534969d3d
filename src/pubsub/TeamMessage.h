#pragma once
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik::MatchMaking {

// The envelope of the protocol of teams: the message kind and the JSON text of its payload. Written
// whole as JSON text into the Message of a "GroupMessage" notification.
struct TeamMessage {
    std::string Type;
    std::string Data;
};

void ReadJson(const Json::Reader& in, TeamMessage& value);
void WriteJson(const Json::Writer& out, const TeamMessage& value);

}  // namespace Orvik::MatchMaking
