#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace Orvik::UI {

// What a colour is for. Every placeholder the client draws takes its colour from one of these.
enum class ThemeColor {
    ScreenBackground,
    Backdrop,
    Panel,
    Dialog,
    Header,
    ButtonNormal,
    ButtonPressed,
    ButtonDisabled,
    ButtonPrimary,
    ToggleOn,
    ToggleOff,
    TabSelected,
    TabNormal,
    GaugeBack,
    GaugeFill,
    Badge,
    Icon,
    Border,
    TextLight,
    TextDark,
    TextDisabled,
    Killer,
    Survivor,
    OtherCharacter,
    StageFloor,
    StageWall,
    Marker,
    // The battle's top-down view, beside Killer, Survivor, OtherCharacter, StageFloor, StageWall and Marker.
    ImmortalKiller,
    MimicSurvivor,
    Downed,
    Facing,
    LocalCharacter,
    Hazard,
    TowerLocked,
    TowerUnlocked,
    Progress,
    ItemBox,
    ExitShut,
    ExitOpen,
};
inline constexpr std::size_t ThemeColorCount = static_cast<std::size_t>(ThemeColor::ExitOpen) + 1;

// The shapes that round their corners by their own radius.
enum class ThemeShape { Button, Panel, Dialog, Toggle, Tab, Gauge, Badge, Icon };
inline constexpr std::size_t ThemeShapeCount = static_cast<std::size_t>(ThemeShape::Icon) + 1;

enum class ThemeFont { Title, Heading, Body, Button, Small };
inline constexpr std::size_t ThemeFontCount = static_cast<std::size_t>(ThemeFont::Small) + 1;

// The client's own look: colours per role, corner radii, the border and font sizes, read from
// the built-in resource "Theme" (assets/Resources/Theme.json). A role the asset leaves out keeps
// its built-in value, so an older asset still draws every role.
class Theme {
public:
    static constexpr const char* ResourcePath = "Theme";
    static constexpr std::size_t MaxBytes = 64 * 1024;
    static constexpr int MaxDepth = 4;
    static constexpr float MaxRadius = 1000.0f;
    static constexpr float MaxBorderWidth = 32.0f;
    static constexpr int MinFontSize = 8;
    static constexpr int MaxFontSize = 200;
    // The least contrast a text must keep with what is under it (the usual one for body text).
    static constexpr float MinTextContrast = 4.5f;

    // The built-in look, also what a role the asset omits keeps.
    Theme();

    // The asset's theme, read once; the built-in one, with a warning, when it is missing or
    // malformed (a client without its look still shows every text readable).
    static const Theme& Instance();
    // Replaces the shared instance (tests); null goes back to reading the asset.
    static void SetInstance(const Theme* theme);

    // Reads `text`; SettingsAssetException naming `source` and the member on anything out of
    // bounds: larger than MaxBytes, nested deeper than MaxDepth, an unknown role, a colour that is
    // not "#RRGGBB" or "#RRGGBBAA", a radius, border or font size out of range.
    static Theme Parse(std::string_view text, const std::string& source);

    const Platform::Math::Color& color(ThemeColor role) const { return colors_[static_cast<std::size_t>(role)]; }
    float cornerRadius(ThemeShape shape) const { return radii_[static_cast<std::size_t>(shape)]; }
    float borderWidth() const { return borderWidth_; }
    int fontSize(ThemeFont font) const { return fontSizes_[static_cast<std::size_t>(font)]; }

    // The text colour (light or dark) that contrasts more with an opaque `background`.
    const Platform::Math::Color& TextColorOn(const Platform::Math::Color& background) const;
    // `over` drawn on an opaque `under` with its alpha.
    static Platform::Math::Color Composite(const Platform::Math::Color& over, const Platform::Math::Color& under);
    // WCAG relative luminance of an sRGB colour (alpha ignored) and the contrast ratio of two.
    static float RelativeLuminance(const Platform::Math::Color& color);
    static float ContrastRatio(const Platform::Math::Color& a, const Platform::Math::Color& b);

    static std::string_view Name(ThemeColor role);
    static std::string_view Name(ThemeShape shape);
    static std::string_view Name(ThemeFont font);

private:
    std::array<Platform::Math::Color, ThemeColorCount> colors_{};
    std::array<float, ThemeShapeCount> radii_{};
    float borderWidth_ = 3.0f;
    std::array<int, ThemeFontCount> fontSizes_{};
};

}  // namespace Orvik::UI
