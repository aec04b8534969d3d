#pragma once
#include <string>
#include <string_view>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

struct ChatMessageType {
    static constexpr std::string_view PlayerComment = "PlayerComment";
};

// A chat payload.
class IChatMessageData {
public:
    virtual ~IChatMessageData() = default;
    virtual std::string MessageType() const = 0;
    // The payload's JSON text with every readable property, MessageType included.
    virtual std::string ToJson() const = 0;
};

// The chat envelope carried in a "ChatMessage" notification's Message.
struct ChatMessage {
    std::string Type;  // a ChatMessageType value
    std::string Data;  // the payload's JSON text

    static ChatMessage Create(const IChatMessageData& data);
};

struct ChatMessagePlayerComment : IChatMessageData {
    std::string PlayerId;
    std::string IconId;
    std::string FrameId;
    std::string Message;

    std::string MessageType() const override { return std::string(ChatMessageType::PlayerComment); }
    std::string ToJson() const override;
};

void ReadJson(const Json::Reader& in, ChatMessage& value);
void WriteJson(const Json::Writer& out, const ChatMessage& value);
// Reads the four members; MessageType is fixed and not read.
void ReadJson(const Json::Reader& in, ChatMessagePlayerComment& value);
void WriteJson(const Json::Writer& out, const ChatMessagePlayerComment& value);

}  // namespace Orvik::SharedModels
