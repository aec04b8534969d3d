#pragma once
#include <cstddef>
#include <memory>
#include <string_view>

#include "src/pubsub/TeamMessageData.h"

namespace Orvik {

class TeamMessageParser {
public:
    // Longer envelopes are refused before they are read: no member sends anything near it.
    static constexpr std::size_t kMaxTextLength = 16 * 1024;

    // The payload of an envelope given as JSON text. Fails with "Unknown message type " + the
    // envelope's type for a type the protocol does not name (compared exactly), and with
    // Json::ReadError for text that is not an envelope.
    static std::shared_ptr<ITeamMessageData> Parse(std::string_view text);
};

}  // namespace Orvik
