#pragma once
#include <string>

namespace Orvik {

// What of a comment is shown: its text with every markup sign made a full-width one, so that no
// rich-text tag of a player's line takes effect.
class ChatCommentFilter {
public:
    // "<" becomes U+FF1C and ">" becomes U+FF1E.
    static std::string RemoveTags(const std::string& message);
    std::string Filter(const std::string& message) const { return RemoveTags(message); }
    // No block list exists: every player's comments are shown.
    bool IsBlocked(const std::string& playerId) const;
};

}  // namespace Orvik
