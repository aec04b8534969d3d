/*
 * Replaces the two angle brackets of a comment with full-width look-alikes and copies other bytes
 * as they are. Each replacement turns one byte into three, so the reserved size is only a minimum.
 */
#include "src/matchmaking/ChatCommentFilter.h"

namespace Orvik {

std::string ChatCommentFilter::RemoveTags(const std::string& message) {
    std::string shown;
    shown.reserve(message.size());
    for (char c : message) {
        if (c == '<') {
            shown += "\xEF\xBC\x9C";  // U+FF1C
        } else if (c == '>') {
            shown += "\xEF\xBC\x9E";  // U+FF1E
        } else {
            shown += c;
        }
    }
    return shown;
}

bool ChatCommentFilter::IsBlocked(const std::string& /*playerId*/) const { return false; }

}  // namespace Orvik
