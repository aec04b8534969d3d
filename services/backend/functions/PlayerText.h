#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace Orvik::Services::Backend::Functions {

// Checks of texts players type (names, messages) before they are shown to other players.
class PlayerText {
public:
    // Code points of valid UTF-8; nothing for malformed text.
    static std::optional<std::size_t> Length(std::string_view text);
    // Valid UTF-8 of minLength to maxLength code points, without control characters (a line break
    // only where allowed) and not blank.
    static bool Acceptable(std::string_view text, std::size_t minLength, std::size_t maxLength, bool allowLineBreaks);
};

}  // namespace Orvik::Services::Backend::Functions
