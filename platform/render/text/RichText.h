#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace Platform::Render {

// Splits a text into code points with the colour and size its tags give them: <color=#RRGGBB>,
// <color=#RRGGBBAA> or a colour name, <size=n> (font size units), each closed by its </…> tag and
// nesting; <b> and <i> are read and dropped. A '<' that starts no such tag is shown as text.
class RichText {
public:
    struct Char {
        char32_t code = 0;
        Platform::Math::Color color;
        bool colored = false;  // false: the text's own colour
        int size = 0;          // 0: the text's own size
    };

    // Longer texts are cut there.
    static constexpr std::size_t MaxCodePoints = 16384;
    // Tags nested deeper are read but no longer change the colour or size.
    static constexpr std::size_t MaxDepth = 32;
    static constexpr int MaxSize = 512;

    // Without `richText` every character is text.
    static std::vector<Char> Parse(std::string_view text, bool richText);
    // "#RRGGBB", "#RRGGBBAA" or a name (red, green, blue, white, black, yellow, cyan, magenta,
    // grey, gray, orange, …), optionally in quotes.
    static std::optional<Platform::Math::Color> ParseColor(std::string_view value);

private:
    struct Style {
        std::vector<Platform::Math::Color> colors;
        std::vector<int> sizes;
        std::size_t colorOverflow = 0;
        std::size_t sizeOverflow = 0;
    };
    // Applies the tag between '<' and '>' (exclusive); false when it is no tag and shows as text.
    static bool ApplyTag(std::string_view tag, Style& style);
};

}  // namespace Platform::Render
