#pragma once
#include <string>
#include <string_view>

namespace Orvik::AzureWebPubSub {

// A received text frame. Members are named as the frame's; `data` keeps the JSON text of the frame's
// "data" value (empty when there is none).
struct PubSubMessageSchema {
    std::string type;
    std::string from;
    std::string event;
    std::string data;
    // The sender's player id, as the service stamps it on group messages from a client.
    std::string fromUserId;

    static constexpr int kMaxDepth = 32;
    // Throws std::runtime_error when the text is not a JSON object or nests deeper than kMaxDepth.
    static PubSubMessageSchema Parse(std::string_view text);
};

}  // namespace Orvik::AzureWebPubSub
