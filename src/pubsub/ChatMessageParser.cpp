/*
 * Parses in two passes, because the outer record's Data is itself JSON text holding the payload.
 */
#include "src/pubsub/ChatMessageParser.h"

#include <stdexcept>

#include "src/data/Json.h"

namespace Orvik::AzureWebPubSub {

std::shared_ptr<const SharedModels::IChatMessageData> ChatMessageParser::Parse(std::string_view json) {
    auto message = Json::Parse<SharedModels::ChatMessage>(json);
    // The type is checked before Data is read, so an unknown type fails without its payload being
    // parsed.
    if (message.Type == SharedModels::ChatMessageType::PlayerComment) {
        return std::make_shared<SharedModels::ChatMessagePlayerComment>(
            Json::Parse<SharedModels::ChatMessagePlayerComment>(message.Data));
    }
    throw std::runtime_error("Unknown message type " + message.Type);
}

}  // namespace Orvik::AzureWebPubSub
