/*
 * Holds the look of the UI as tables of colours, corner radii and font sizes, indexed by enum
 * value. A theme starts from built-in values, and a JSON text may replace some of them by name.
 * The shared instance is an override if one is set, otherwise a theme loaded once from resources,
 * with the built-in look as fallback. The contrast helpers at the end choose a readable text
 * colour for a background.
 */
#include "src/ui/Theme.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Debug.h"
#include "platform/resources/Resources.h"
#include "src/data/Json.h"
#include "src/settings/SettingsAssetException.h"

namespace Orvik::UI {

using Platform::Math::Color;

namespace {

// The order must follow the ThemeColor enum: `Name` indexes this table by enum value, and `Parse`
// uses a name's position here as the index into the colours. The built-in colours in the
// constructor follow the same order, so a new role needs its place in all three.
constexpr std::array<std::string_view, ThemeColorCount> kColorNames = {
    "screenBackground", "backdrop",   "panel",         "dialog",       "header",       "buttonNormal", "buttonPressed",
    "buttonDisabled",   "buttonPrimary", "toggleOn",   "toggleOff",    "tabSelected",  "tabNormal",    "gaugeBack",
    "gaugeFill",        "badge",      "icon",          "border",       "textLight",    "textDark",     "textDisabled",
    "killer",           "survivor",   "otherCharacter", "stageFloor",  "stageWall",    "marker",
    "immortalKiller", "mimicSurvivor", "downed", "facing", "localCharacter", "hazard", "towerLocked", "towerUnlocked", "progress", "itemBox", "exitShut", "exitOpen",
};
constexpr std::array<std::string_view, ThemeShapeCount> kShapeNames = {"button", "panel", "dialog", "toggle",
                                                                       "tab",    "gauge", "badge",  "icon"};
constexpr std::array<std::string_view, ThemeFontCount> kFontNames = {"title", "heading", "body", "button", "small"};

// Red is the highest byte and alpha the lowest: 0x000000B3 is black with alpha 179 / 255, about
// 0.7.
constexpr Color Rgb(unsigned rgba) {
    return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
}

// An unknown name gives N, the array's size, which callers must check for before using the result
// as an index.
template <std::size_t N>
std::size_t IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color ReadColor(const Json::Reader& in) {
    const std::string text = in.String();
    // The length is tested first, so `text[0]` is read only when it exists. Both lengths are odd,
    // which leaves whole pairs of digits after the '#'.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') in.Fail("a colour is \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Alpha starts at 1, so a six-digit colour is opaque. In "#FF800080" the pairs give 1.0,
    // 0.502, 0 and 0.502.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) in.Fail("a colour is \"#RRGGBB\" or \"#RRGGBBAA\"");
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

float ReadNumber(const Json::Reader& in, float min, float max) {
    const double value = in.Number();
    // NaN compares false with both bounds and would pass them, hence the separate finite test.
    if (!std::isfinite(value) || value < min || value > max)
        in.Fail("out of range " + std::to_string(static_cast<int>(min)) + ".." + std::to_string(static_cast<int>(max)));
    return static_cast<float>(value);
}

// Brackets outside strings nest no deeper than `maxDepth`; checked before the parser sees the text.
bool NestsWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets within a string do not count. The `escaped` flag keeps \" from ending the
        // string, while in \\" the second backslash is the escaped one and the quote does end it.
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth) return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

// Returns a reference to the stored pointer, so the same function serves for reading and for
// setting it.
const Theme*& Override() {
    static const Theme* theme = nullptr;
    return theme;
}

// The first call loads the theme and later calls return the same object. A missing text or a
// caught exception logs a warning and settles on the built-in look for good; loading is not tried
// again.
const Theme& Loaded() {
    static const Theme theme = [] {
        const std::string path(Theme::ResourcePath);
        try {
            if (auto text = Platform::Resources::Resources::LoadText(path)) return Theme::Parse(*text, path);
            Platform::Core::Debug::LogWarning("Theme is missing: the built-in look is used");
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogWarning(std::string(e.what()) + ": the built-in look is used");
        }
        return Theme();
    }();
    return theme;
}

}  // namespace

Theme::Theme() {
    // Kept in step with assets/Resources/Theme.json.
    constexpr std::array<unsigned, ThemeColorCount> colors = {
        0x12151CFF, 0x000000B3, 0x232A38F8, 0x2C3446FF, 0x1A1F2BFF, 0x3A4560FF, 0x27304AFF, 0x3B3E45FF, 0xB8382AFF,
        0x23785AFF, 0x3A4150FF, 0xD9A93BFF, 0x2E3547FF, 0x1B1F28E6, 0xE0B23CFF, 0xB02A44FF, 0x4D6A9BFF, 0x8B98B8FF,
        0xF4F6FBFF, 0x11141AFF, 0xA9AEB8FF, 0xC92E27FF, 0x336CCCFF, 0xB7B7B7FF, 0x2A3140FF, 0x7D8AA6FF, 0xE8C547FF,
        0xFF8070FF, 0xA673F2FF, 0x244D75FF, 0xFFFFFFFF, 0xFFF259FF, 0xF2731A73, 0x808094FF, 0x4DD98CFF, 0xEBEBFFFF, 0xCC994DFF, 0xB32673FF, 0x33FFD9FF,
    };
    for (std::size_t i = 0; i < ThemeColorCount; ++i) colors_[i] = Rgb(colors[i]);
    // Both lists follow their name tables: 18 is the button's radius and 24 the panel's, 60 is the
    // title's font size and 48 the heading's.
    radii_ = {18, 24, 28, 14, 12, 10, 999, 16};
    fontSizes_ = {60, 48, 38, 40, 30};
}

// The override is looked up on each call, and resources are not touched while one is set.
const Theme& Theme::Instance() { return Override() ? *Override() : Loaded(); }

// Keeps the pointer without copying or owning the theme, so the theme must outlive its use here.
// Null brings the loaded theme back.
void Theme::SetInstance(const Theme* theme) { Override() = theme; }

// Size and nesting are checked before the parser runs, so an oversized or very deep text is turned
// away early. Reading then starts from the built-in theme, and members the text leaves out keep
// their built-in values. Read errors are rethrown with `source` in them, and a half-read theme is
// not returned.
Theme Theme::Parse(std::string_view text, const std::string& source) {
    if (text.size() > MaxBytes) throw SettingsAssetException(source, "larger than " + std::to_string(MaxBytes) + " bytes");
    if (!NestsWithin(text, MaxDepth)) throw SettingsAssetException(source, "nests deeper than " + std::to_string(MaxDepth) + " levels");
    Theme theme;
    try {
        const auto document = Json::Document::Parse(text);
        const Json::Reader root(document.Root());
        root.RequireObject();
        for (const auto& [name, member] : root.ObjectMembers()) {
            if (name == "colors") {
                member.RequireObject();
                for (const auto& [role, value] : member.ObjectMembers()) {
                    const auto i = IndexOf(kColorNames, role);
                    if (i == ThemeColorCount) value.Fail("no such colour role");
                    theme.colors_[i] = ReadColor(value);
                }
            } else if (name == "cornerRadii") {
                member.RequireObject();
                for (const auto& [shape, value] : member.ObjectMembers()) {
                    const auto i = IndexOf(kShapeNames, shape);
                    if (i == ThemeShapeCount) value.Fail("no such shape");
                    theme.radii_[i] = ReadNumber(value, 0.0f, MaxRadius);
                }
            } else if (name == "border") {
                member.RequireObject();
                if (auto width = member.Member("width")) theme.borderWidth_ = ReadNumber(*width, 0.0f, MaxBorderWidth);
            } else if (name == "fontSizes") {
                member.RequireObject();
                for (const auto& [font, value] : member.ObjectMembers()) {
                    const auto i = IndexOf(kFontNames, font);
                    if (i == ThemeFontCount) value.Fail("no such font size");
                    theme.fontSizes_[i] = static_cast<int>(value.Integer(MinFontSize, MaxFontSize));
                }
            } else {
                member.Fail("not a member of a theme");
            }
        }
    } catch (const Json::ReadError& e) {
        throw SettingsAssetException(source, e.what());
    }
    return theme;
}

// Light text wins a tie. Alpha plays no part in the ratio, so a translucent background should
// first go through `Composite` with what lies under it. The result refers into this theme and
// lives only as long as it does.
const Color& Theme::TextColorOn(const Color& background) const {
    const Color& light = color(ThemeColor::TextLight);
    const Color& dark = color(ThemeColor::TextDark);
    return ContrastRatio(light, background) >= ContrastRatio(dark, background) ? light : dark;
}

// `under` is taken as opaque whatever its alpha: white at alpha 0.5 over black gives 0.5 grey with
// alpha 1.
Color Theme::Composite(const Color& over, const Color& under) {
    const float a = std::clamp(over.a, 0.0f, 1.0f);
    return {over.r * a + under.r * (1 - a), over.g * a + under.g * (1 - a), over.b * a + under.b * (1 - a), 1.0f};
}

// Undoes the sRGB curve for each channel before weighting. The weights add up to 1, so the result
// runs from 0 for black to 1 for white.
float Theme::RelativeLuminance(const Color& color) {
    auto linear = [](float c) {
        c = std::clamp(c, 0.0f, 1.0f);
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// The order of the two colours does not matter. Equal colours give 1, black and white give 1.05 /
// 0.05 = 21, and the added 0.05 keeps the divisor above zero.
float Theme::ContrastRatio(const Color& a, const Color& b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The enum value is used as the index unchecked, so it must be a real role and not a count.
std::string_view Theme::Name(ThemeColor role) { return kColorNames[static_cast<std::size_t>(role)]; }
std::string_view Theme::Name(ThemeShape shape) { return kShapeNames[static_cast<std::size_t>(shape)]; }
std::string_view Theme::Name(ThemeFont font) { return kFontNames[static_cast<std::size_t>(font)]; }

}  // namespace Orvik::UI
