#pragma once
#include <memory>
#include <string_view>

#include "src/data/ChatMessage.h"

namespace Orvik::AzureWebPubSub {

// Reads a chat line: the JSON text of a ChatMessage whose Type names the payload record.
class ChatMessageParser {
public:
    // "PlayerComment" gives a ChatMessagePlayerComment; another type throws std::runtime_error
    // "Unknown message type <type>".
    static std::shared_ptr<const SharedModels::IChatMessageData> Parse(std::string_view json);
};

}  // namespace Orvik::AzureWebPubSub
