#pragma once
#include <string>

#include "src/data/DateTime.h"

namespace Orvik {

// One comment as shown.
struct ChatViewComment {
    std::string PlayerId;    // the author's backend id
    std::string PlayerName;  // the author's name when the comment was shown
    std::string IconId;
    std::string FrameId;
    std::string Message;     // filtered
    DateTimeOffset CreatedAt;  // when the screen added it, with the local offset of that moment

    bool operator==(const ChatViewComment& other) const {
        return PlayerId == other.PlayerId && PlayerName == other.PlayerName && IconId == other.IconId &&
               FrameId == other.FrameId && Message == other.Message && CreatedAt.UtcDateTime == other.CreatedAt.UtcDateTime &&
               CreatedAt.Offset == other.CreatedAt.Offset;
    }
};

}  // namespace Orvik
