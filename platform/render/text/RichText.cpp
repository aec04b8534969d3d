/*
 * Flattens tagged UTF-8 text into code points that each carry their own colour and size. Parse
 * walks the text and hands what follows a '<' to ApplyTag, which pushes to or pops from the stacks
 * in Style; ordinary characters then take the values on top of those stacks. Accepted tags leave
 * nothing in the output, while a refused one comes out character by character.
 */
#include "platform/render/text/RichText.h"

#include <array>
#include <charconv>
#include <string>

#include "platform/render/text/Utf8Reader.h"

namespace Platform::Render {

namespace {

using Platform::Math::Color;

// The longest tag looked for after a '<'.
constexpr std::size_t MaxTagLength = 64;

constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names are in lower case because ParseColor lowers its input before comparing. The array size has
// to match the rows: a spare slot would have an empty name, which an empty value would match.
constexpr std::array<NamedColor, 24> NamedColors{{
    {"aqua", Rgb(0, 255, 255)},        {"black", Rgb(0, 0, 0)},         {"blue", Rgb(0, 0, 255)},
    {"brown", Rgb(165, 42, 42)},       {"cyan", Rgb(0, 255, 255)},      {"darkblue", Rgb(0, 0, 160)},
    {"fuchsia", Rgb(255, 0, 255)},     {"green", Rgb(0, 128, 0)},       {"grey", Rgb(128, 128, 128)},
    {"gray", Rgb(128, 128, 128)},      {"lightblue", Rgb(173, 216, 230)}, {"lime", Rgb(0, 255, 0)},
    {"magenta", Rgb(255, 0, 255)},     {"maroon", Rgb(128, 0, 0)},      {"navy", Rgb(0, 0, 128)},
    {"olive", Rgb(128, 128, 0)},       {"orange", Rgb(255, 165, 0)},    {"purple", Rgb(128, 0, 128)},
    {"red", Rgb(255, 0, 0)},           {"silver", Rgb(192, 192, 192)},  {"teal", Rgb(0, 128, 128)},
    {"white", Rgb(255, 255, 255)},     {"yellow", Rgb(255, 255, 0)},    {"pink", Rgb(255, 192, 203)},
}};

// Touches ASCII letters only, whatever the locale.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strips one pair of equal quotes; a lone quote or a mismatched pair stays and makes the value
// fail later.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const auto hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 1 for the six-digit form. "#FF8000" gives 1, 128/255 and 0, and leaves
        // alpha alone.
        std::array<float, 4> parts{0, 0, 0, 1};
        for (std::size_t k = 0; k < hex.size(); k += 2) {
            const int high = HexDigit(hex[k]);
            const int low = HexDigit(hex[k + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            parts[k / 2] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return Color{parts[0], parts[1], parts[2], parts[3]};
    }
    const auto name = Lower(value);
    for (const auto& named : NamedColors)
        if (named.name == name) return named.color;
    return std::nullopt;
}

// The style changes only when the result is true, so a tag shown as text has no effect on what
// follows.
bool RichText::ApplyTag(std::string_view tag, Style& style) {
    const auto equals = tag.find('=');
    const auto name = Lower(tag.substr(0, equals));
    const auto value = equals == std::string_view::npos ? std::string_view{} : tag.substr(equals + 1);
    const bool hasValue = equals != std::string_view::npos;
    if (!hasValue && (name == "b" || name == "/b" || name == "i" || name == "/i")) return true;
    if (name == "color" && hasValue) {
        const auto color = ParseColor(value);
        if (!color) return false;
        // Tags beyond MaxDepth are counted so that their closing tags still pair up: after 33
        // opened colours the first close lowers the count, and the 32nd colour stays in force.
        if (style.colors.size() < MaxDepth) style.colors.push_back(*color);
        else ++style.colorOverflow;
        return true;
    }
    if (name == "size" && hasValue) {
        const auto digits = Unquote(value);
        int size = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
        // The end check refuses trailing characters such as "12px"; numbers too large for an int
        // arrive here as an error.
        if (error != std::errc{} || end != digits.data() + digits.size() || size < 1 || size > MaxSize) return false;
        if (style.sizes.size() < MaxDepth) style.sizes.push_back(size);
        else ++style.sizeOverflow;
        return true;
    }
    // A close with nothing open is refused and therefore shown.
    if (name == "/color" && !hasValue) {
        if (style.colorOverflow > 0) --style.colorOverflow;
        else if (!style.colors.empty()) style.colors.pop_back();
        else return false;
        return true;
    }
    if (name == "/size" && !hasValue) {
        if (style.sizeOverflow > 0) --style.sizeOverflow;
        else if (!style.sizes.empty()) style.sizes.pop_back();
        else return false;
        return true;
    }
    return false;
}

std::vector<RichText::Char> RichText::Parse(std::string_view text, bool richText) {
    std::vector<Char> out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(std::min(text.size(), MaxCodePoints));
    Style style;
    Utf8Reader reader(text);
    while (!reader.done() && out.size() < MaxCodePoints) {
        const auto at = reader.position();
        if (richText && text[at] == '<') {
            // One more than MaxTagLength, so that a tag of full length still has its '>' inside
            // the window.
            const auto window = text.substr(at + 1, MaxTagLength + 1);
            const auto close = window.find('>');
            // A second '<' before the '>' makes the first one plain text: in "a < b <color=red>"
            // the later tag gets its own turn.
            const auto reopen = window.find('<');
            if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close) &&
                ApplyTag(window.substr(0, close), style)) {
                // The 2 covers both brackets: for "<b>" at 10, close is 1 and reading resumes at
                // 13.
                reader.SkipTo(at + close + 2);
                continue;
            }
        }
        Char c;
        c.code = reader.Next();
        if (!style.colors.empty()) {
            c.color = style.colors.back();
            c.colored = true;
        }
        if (!style.sizes.empty()) c.size = style.sizes.back();
        out.push_back(c);
    }
    return out;
}

}  // namespace Platform::Render
