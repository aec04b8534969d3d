/*
 * Wraps chat payloads in an envelope of type name and JSON text, and converts both envelope and
 * player comment to and from JSON. Create asks the payload for its type and its text, so a new
 * payload kind needs no change there.
 */
#include "src/data/ChatMessage.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("Type", r.Type);
    v("Data", r.Data);
};
constexpr auto kCommentMembers = [](auto& v, auto& r) {
    v("PlayerId", r.PlayerId);
    v("IconId", r.IconId);
    v("FrameId", r.FrameId);
    v("Message", r.Message);
};
}  // namespace

ChatMessage ChatMessage::Create(const IChatMessageData& data) {
    ChatMessage message;
    message.Type = data.MessageType();
    // Data carries the payload as JSON text inside a string, so a receiver parses twice: first the
    // envelope, then Data.
    message.Data = data.ToJson();
    return message;
}

std::string ChatMessagePlayerComment::ToJson() const { return Json::Dump(*this); }

void ReadJson(const Json::Reader& in, ChatMessage& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const ChatMessage& value) { Json::WriteMembers(out, value, kMembers); }

void ReadJson(const Json::Reader& in, ChatMessagePlayerComment& value) {
    Json::ReadMembers(in, value, kCommentMembers);
}

void WriteJson(const Json::Writer& out, const ChatMessagePlayerComment& value) {
    Json::WriteMembers(out, value, kCommentMembers);
    // Written by hand because the type comes from a method and has no field that the shared member
    // list could read into.
    out.Member("MessageType").String(value.MessageType());
}

}  // namespace Orvik::SharedModels
