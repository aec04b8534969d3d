#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace Orvik::Services::Backend {

// Checks of texts players type (names, messages) before they are shown to other players.
class PlayerText {
public:
    // Code points of valid UTF-8; nothing for malformed text.
    static std::optional<std::size_t> Length(std::string_view text);
    // Valid UTF-8 of minLength to maxLength code points, without control characters (a line break
    // only where allowed) and not blank.
    static bool Acceptable(std::string_view text, std::size_t minLength, std::size_t maxLength, bool allowLineBreaks);

    // A display name: 3 to 20 characters on one line, without format or bidirectional-control
    // characters and without white space at either end.
    static constexpr std::size_t kMinDisplayNameLength = 3;
    static constexpr std::size_t kMaxDisplayNameLength = 20;
    static bool AcceptableDisplayName(std::string_view text);
};

}  // namespace Orvik::Services::Backend
