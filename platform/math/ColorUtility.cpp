/*
 * Converts between colours and HTML-style text. Parsing takes the hex route after a leading '#'
 * and otherwise searches a fixed name table; both routes build the colour through FromBytes.
 * Writing goes the other way, turning each component into a byte and printing it as two hex
 * digits.
 */
#include "platform/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "platform/math/Mathf.h"

namespace Platform::Math {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Values are 0xRRGGBB without alpha. They are not the Color constants of the same name: "green" is
// 0x008000 while Color::green() has full green, and "yellow" is 0xFFFF00 while Color::yellow() is
// not.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", 0xFF0000},    {"cyan", 0x00FFFF},   {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF}, {"white", 0xFFFFFF},  {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"black", 0x000000},  {"orange", 0xFFA500}, {"brown", 0xA52A2A},  {"maroon", 0x800000},
    {"green", 0x008000},  {"olive", 0x808000},  {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds ASCII letters only, so matching does not depend on the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

Color FromBytes(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

// The hex digits after '#': 3 or 4 digits (each doubled) or 6 or 8 digits (pairs).
bool ParseHex(std::string_view digits, Color& color) {
    std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int values[8];
    for (std::size_t i = 0; i < n; ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) return false;
    }
    // Alpha is preset because the 3- and 6-digit forms fill only the first three entries.
    int bytes[4] = {0, 0, 0, 255};
    bool shortForm = n <= 4;
    std::size_t count = shortForm ? n : n / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // Multiplying by 17 doubles a digit: 8 becomes 0x88 = 136 and F becomes 255. A pair such
        // as "1A" gives 1 * 16 + 10 = 26.
        bytes[i] = shortForm ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1];
    }
    color = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

// 0.5 gives 127.5, which rounds to the even 128; 2.0 gives 510 and is cut to 255. NaN converts to
// INT_MIN and so ends up as 0.
int ToByte(float component) { return Mathf::Clamp(Mathf::RoundToInt(component * 255.0f), 0, 255); }

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view htmlString, Color& color) {
    // Set first so that each failing path leaves clear behind; ParseHex writes the colour only
    // once all digits are valid.
    color = Color::clear();
    if (!htmlString.empty() && htmlString.front() == '#') return ParseHex(htmlString.substr(1), color);
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoreCase(htmlString, named.name)) {
            color = FromBytes((named.rgb >> 16) & 0xFF, (named.rgb >> 8) & 0xFF, named.rgb & 0xFF, 255);
            return true;
        }
    }
    return false;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    // Six digits and the terminator fit because ToByte never exceeds 255, which is two hex digits.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return buffer;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                  ToByte(color.a));
    return buffer;
}

}  // namespace Platform::Math
