/*
 * Opens a team message in two stages: the envelope is read first, and its Type then selects from a
 * table the reader for the payload text in Data. The envelope's Type alone decides, as the
 * payload's "MessageType" is ignored when read.
 */
#include "src/pubsub/TeamMessageParser.h"

#include <stdexcept>
#include <string>

#include "src/data/Json.h"
#include "src/pubsub/TeamMessage.h"

namespace Orvik {
namespace {

// One instance per payload class, all with the same signature, so that they fit in the table as
// plain function pointers.
template <class T>
std::shared_ptr<ITeamMessageData> ReadData(const std::string& data) {
    return std::make_shared<T>(Json::Parse<T>(data));
}

using ReadFunction = std::shared_ptr<ITeamMessageData> (*)(const std::string&);

// A new payload type needs a row in the table below, or Parse rejects it as unknown.
struct Entry {
    const char* type;
    ReadFunction read;
};

// Matched in this order, first match wins.
constexpr Entry kTypes[] = {
    {TeamMessageType::NotifyReadyMatchMaking, &ReadData<TeamMessageNotifyReadyMatchMaking>},
    {TeamMessageType::MemberChanged, &ReadData<TeamMessageMemberChanged>},
    {TeamMessageType::StartMatchMaking, &ReadData<TeamMessageStartMatchMaking>},
    {TeamMessageType::NotifyMatchMakingQueue, &ReadData<TeamMessageNotifyMatchMakingQueue>},
    {TeamMessageType::Ping, &ReadData<TeamMessagePing>},
    {TeamMessageType::Pong, &ReadData<TeamMessagePong>},
};

}  // namespace

std::shared_ptr<ITeamMessageData> TeamMessageParser::Parse(std::string_view text) {
    // The limit counts bytes and is inclusive: 16384 pass, 16385 are refused.
    if (text.size() > kMaxTextLength) throw Json::ReadError("", "the team message is too long");
    const auto envelope = Json::Parse<TeamMessage>(text);
    for (const auto& entry : kTypes) {
        if (envelope.Type == entry.type) return entry.read(envelope.Data);
    }
    throw std::runtime_error("Unknown message type " + envelope.Type);
}

}  // namespace Orvik
