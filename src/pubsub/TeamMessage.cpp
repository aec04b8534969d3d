/*
 * Wraps a team payload into its envelope and turns the envelope into JSON text and back. The
 * payload is encoded first and stored as a string, so the finished text holds JSON inside JSON and
 * a reader has to parse twice.
 */
#include "src/pubsub/TeamMessage.h"

#include <nlohmann/json.hpp>

#include "src/data/Json.h"

namespace Orvik {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Type", r.Type);
    v("Data", r.Data);
};

// Overload resolution on T picks the payload's own ToJsonText. A ping gives Type "Ping" and Data
// {"MessageType":"Ping"}.
template <class T>
TeamMessage Envelope(const T& payload) {
    return TeamMessage{payload.MessageType(), ToJsonText(payload)};
}
}  // namespace

TeamMessage TeamMessage::Create(const TeamMessageNotifyReadyMatchMaking& payload) { return Envelope(payload); }
TeamMessage TeamMessage::Create(const TeamMessageMemberChanged& payload) { return Envelope(payload); }
TeamMessage TeamMessage::Create(const TeamMessageStartMatchMaking& payload) { return Envelope(payload); }
TeamMessage TeamMessage::Create(const TeamMessageNotifyMatchMakingQueue& payload) { return Envelope(payload); }
TeamMessage TeamMessage::Create(const TeamMessagePing& payload) { return Envelope(payload); }
TeamMessage TeamMessage::Create(const TeamMessagePong& payload) { return Envelope(payload); }

void ReadJson(const Json::Reader& in, TeamMessage& value) { Json::ReadMembers(in, value, kMembers); }
std::string TeamMessage::ToJsonText() const {
    // The ordered variant keeps insertion order; a plain json object would sort its keys and put
    // "Data" before "Type".
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["Type"] = Type;
    object["Data"] = Data;
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Orvik
