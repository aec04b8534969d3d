/*
 * Converts each team payload to and from JSON text. Writers start from Begin, add their fields in
 * a fixed order and finish in Dump; readers go through ReadPayload, which fills a fresh object by
 * way of ReadText and ReadEntity. Both directions treat an empty string and null as the same unset
 * value, so the names used in a writer and its reader must stay in step.
 */
#include "src/pubsub/TeamMessageData.h"

#include <nlohmann/json.hpp>

#include "src/data/Json.h"

namespace Orvik {
namespace {

using nlohmann::ordered_json;

// An unset (empty) string is written as null; null reads back as unset.
ordered_json Text(const std::string& text) { return text.empty() ? ordered_json(nullptr) : ordered_json(text); }

// The entity is written as an object even when nothing in it is set: an empty key gives
// {"Id":null,"Type":null}, which ReadEntity turns back into an empty key.
ordered_json Entity(const Platform::Backend::EntityKey& key) {
    ordered_json entity = ordered_json::object();
    entity["Id"] = Text(key.Id);
    entity["Type"] = Text(key.Type);
    return entity;
}

// "MessageType" always comes first.
ordered_json Begin(const ITeamMessageData& payload) {
    ordered_json object = ordered_json::object();
    object["MessageType"] = payload.MessageType();
    return object;
}

// Compact output on one line; invalid UTF-8 in a field is replaced with U+FFFD instead of making
// dump throw.
std::string Dump(const ordered_json& object) { return object.dump(-1, ' ', false, ordered_json::error_handler_t::replace); }

// A missing or null member leaves the text as it was, which is empty here because ReadPayload
// starts from a new object.
void ReadText(const Json::Reader& in, std::string_view name, std::string& text) {
    if (const auto member = in.Member(name); member && !member->IsNull()) text = member->String();
}

// Missing and null both leave the key unset, while any other value has to be an object.
void ReadEntity(const Json::Reader& in, std::string_view name, Platform::Backend::EntityKey& key) {
    const auto member = in.Member(name);
    if (!member || member->IsNull()) return;
    member->RequireObject();
    ReadText(*member, "Id", key.Id);
    ReadText(*member, "Type", key.Type);
}

// Members that are not the payload's are ignored, "MessageType" among them; a null payload is the
// default one.
template <class T, class Fill>
void ReadPayload(const Json::Reader& in, T& value, Fill fill) {
    // Filled apart from the target, so a read that throws halfway leaves the caller's value
    // untouched and no old field survives a successful one.
    T result;
    if (!in.IsNull()) {
        in.RequireObject();
        fill(result);
    }
    value = std::move(result);
}

}  // namespace

void ReadJson(const Json::Reader& in, TeamMessageNotifyReadyMatchMaking& value) {
    ReadPayload(in, value, [&](auto& r) {
        ReadText(in, "PlayerId", r.PlayerId);
        // Ready stays false unless the member is present and not null, so a null payload also
        // means not ready.
        if (const auto ready = in.Member("Ready"); ready && !ready->IsNull()) r.Ready = ready->Bool();
    });
}

std::string ToJsonText(const TeamMessageNotifyReadyMatchMaking& value) {
    auto object = Begin(value);
    object["PlayerId"] = Text(value.PlayerId);
    object["Ready"] = value.Ready;
    return Dump(object);
}

void ReadJson(const Json::Reader& in, TeamMessageMemberChanged& value) {
    ReadPayload(in, value, [&](auto& r) { ReadText(in, "PlayerId", r.PlayerId); });
}

// With no player set this gives {"MessageType":"MemberChanged","PlayerId":null}.
std::string ToJsonText(const TeamMessageMemberChanged& value) {
    auto object = Begin(value);
    object["PlayerId"] = Text(value.PlayerId);
    return Dump(object);
}

void ReadJson(const Json::Reader& in, TeamMessageStartMatchMaking& value) {
    ReadPayload(in, value, [&](auto& r) {
        ReadEntity(in, "Leader", r.Leader);
        ReadText(in, "TicketId", r.TicketId);
        ReadText(in, "Queue", r.Queue);
    });
}

std::string ToJsonText(const TeamMessageStartMatchMaking& value) {
    auto object = Begin(value);
    object["Leader"] = Entity(value.Leader);
    object["TicketId"] = Text(value.TicketId);
    object["Queue"] = Text(value.Queue);
    return Dump(object);
}

void ReadJson(const Json::Reader& in, TeamMessageNotifyMatchMakingQueue& value) {
    ReadPayload(in, value, [&](auto& r) { ReadText(in, "QueueName", r.QueueName); });
}

std::string ToJsonText(const TeamMessageNotifyMatchMakingQueue& value) {
    auto object = Begin(value);
    object["QueueName"] = Text(value.QueueName);
    return Dump(object);
}

void ReadJson(const Json::Reader& in, TeamMessagePing& value) {
    // There are no fields to read, but the payload must still be an object or null.
    ReadPayload(in, value, [](auto&) {});
}

std::string ToJsonText(const TeamMessagePing& value) { return Dump(Begin(value)); }

void ReadJson(const Json::Reader& in, TeamMessagePong& value) {
    ReadPayload(in, value, [&](auto& r) { ReadEntity(in, "Entity", r.Entity); });
}

std::string ToJsonText(const TeamMessagePong& value) {
    auto object = Begin(value);
    object["Entity"] = Entity(value.Entity);
    return Dump(object);
}

}  // namespace Orvik
