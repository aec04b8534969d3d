#pragma once
#include <cstddef>
#include <string>

namespace Orvik::Services::Backend::Functions {

class FunctionSession;
struct PubSubLink;

// A player's chat line as the title publishes it: a "ChatMessage" notification holding a player
// comment whose author is the caller and whose icon and frame are those of the caller's own profile
// that the caller holds (the defaults otherwise), never what the client claims.
class ChatLine {
public:
    static constexpr std::size_t kMaxLength = 200;  // code points

    // The notification's JSON text. Refusals: "Banned. ..." while the caller's chat ban lasts,
    // "Content moderation API call failed." when moderation cannot be asked, "INVALID_MESSAGE".
    static std::string Build(FunctionSession& session, const PubSubLink& link, const std::string& text);
};

}  // namespace Orvik::Services::Backend::Functions
