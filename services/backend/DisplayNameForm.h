#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Orvik::Services::Backend {

// How display names compare and which invisible tricks they may not hold. The only user of ICU.
class DisplayNameForm {
public:
    // NFKC with case folding: names that look alike ("Aoi", "AOI", "Ａoi") share it. Nothing for
    // text that is not valid UTF-8.
    static std::optional<std::string> Key(std::string_view name);
    // Valid UTF-8 without format (Cf) or bidirectional-control characters and without white space
    // at either end.
    static bool Clean(std::string_view name);
};

}  // namespace Orvik::Services::Backend
