#pragma once
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace Platform::Math {

// HTML colour strings, as the engine reads and writes them.
class ColorUtility {
public:
    // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case; a missing alpha is FF;
    // a short digit is doubled) and, without '#', the names red, cyan, blue, darkblue, lightblue, purple,
    // yellow, lime, fuchsia, white, silver, grey, black, orange, brown, maroon, green, olive, navy, teal,
    // aqua, magenta (any case). Components are byte / 255. On failure returns false and sets clear.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
    // "RRGGBB" / "RRGGBBAA", upper case, no '#'; each component is round(c * 255) clamped to 0..255.
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace Platform::Math
