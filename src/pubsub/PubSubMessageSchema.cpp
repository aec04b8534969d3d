/*
 * Turns a text frame into a flat record: it parses under a depth limit, insists on an object, then
 * copies out the known members.
 */
#include "src/pubsub/PubSubMessageSchema.h"

#include <nlohmann/json.hpp>
#include <stdexcept>


namespace Orvik::AzureWebPubSub {
namespace {

using nlohmann::json;

// Not a json::parse_error, so it passes the catch in Parse with its own message.
struct TooDeep : std::runtime_error {
    TooDeep() : std::runtime_error("The frame nests too deeply") {}
};

// A missing or non-string member reads as empty rather than failing the frame.
std::string TextMember(const json& frame, const char* name) {
    auto it = frame.find(name);
    return it != frame.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

PubSubMessageSchema PubSubMessageSchema::Parse(std::string_view text) {
    json frame;
    try {
        frame = json::parse(text, [](int depth, json::parse_event_t, json&) {
            // The root opens at depth 0 and its members sit at 1, so the first item at depth 33
            // stops the parse.
            if (depth > kMaxDepth) throw TooDeep();
            return true;
        });
    } catch (const json::parse_error& e) {
        throw std::runtime_error(std::string("The frame is not JSON: ") + e.what());
    }
    if (!frame.is_object()) throw std::runtime_error("The frame is not a JSON object");
    PubSubMessageSchema schema;
    schema.type = TextMember(frame, "type");
    schema.from = TextMember(frame, "from");
    schema.fromUserId = TextMember(frame, "fromUserId");
    schema.event = TextMember(frame, "event");
    if (auto data = frame.find("data"); data != frame.end()) {
        // Any kind of value is kept as compact JSON: a string keeps its quotes, and a null becomes
        // the text null.
        schema.data = data->dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return schema;
}

}  // namespace Orvik::AzureWebPubSub
