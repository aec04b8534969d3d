/*
 * Checks the reading of a theme from JSON, the refusal of bad input, the contrast arithmetic, and
 * the colours of the shipped theme resource. The first tests parse small texts written in place.
 * The last two load the shipped resource and apply the contrast functions to it, so a change of a
 * colour there can fail them without any change of code.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/resources/Resources.h"
#include "src/settings/SettingsAssetException.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeWorldView.h"

using Orvik::SettingsAssetException;
using Orvik::UI::Theme;
using Orvik::UI::ThemeColor;
using Orvik::UI::ThemeFont;
using Orvik::UI::ThemeShape;
using Platform::Math::Color;

namespace {

TEST(ThemeTest, ReadsColoursRadiiBorderAndFontsAndKeepsWhatItOmits) {
    const auto theme = Theme::Parse(R"({"colors": {"panel": "#102030", "badge": "#FF000080"},
        "cornerRadii": {"button": 7.5}, "border": {"width": 2}, "fontSizes": {"body": 33}})", "t");
    // Two hex digits make a channel: 10, 20 and 30 are 16, 32 and 48 out of 255. Six digits mean
    // full alpha, and the fourth pair in "#FF000080" gives 128 / 255.
    EXPECT_EQ(theme.color(ThemeColor::Panel), Color(16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1.0f));
    EXPECT_EQ(theme.color(ThemeColor::Badge), Color(1.0f, 0.0f, 0.0f, 128 / 255.0f));
    EXPECT_FLOAT_EQ(theme.cornerRadius(ThemeShape::Button), 7.5f);
    EXPECT_FLOAT_EQ(theme.borderWidth(), 2.0f);
    EXPECT_EQ(theme.fontSize(ThemeFont::Body), 33);
    // A default-built Theme holds the built-in look, which is what a parsed theme keeps for the
    // members its text leaves out.
    const Theme builtIn;
    EXPECT_EQ(theme.color(ThemeColor::Killer), builtIn.color(ThemeColor::Killer));
    EXPECT_EQ(theme.fontSize(ThemeFont::Title), builtIn.fontSize(ThemeFont::Title));
}

TEST(ThemeTest, RefusesWhatIsOutOfBounds) {
    struct Case {
        const char* what;
        std::string text;
        // Text the error message must contain, so that the user can find the faulty member. An
        // empty string is found in any message, so those cases check just the type of the
        // exception.
        const char* mentions;
    };
    // The case that is too large is a valid object followed by MaxBytes spaces, so its length
    // alone is the reason to refuse it. The others are short and break one rule each.
    const Case cases[] = {
        {"not JSON", "{", ""},
        {"not an object", "[]", ""},
        {"unknown member", R"({"shadows": {}})", "shadows"},
        {"unknown role", R"({"colors": {"sparkle": "#000000"}})", "sparkle"},
        {"colour without hash", R"({"colors": {"panel": "102030"}})", "panel"},
        {"colour with bad digit", R"({"colors": {"panel": "#10203G"}})", "panel"},
        {"colour as number", R"({"colors": {"panel": 5}})", "panel"},
        {"negative radius", R"({"cornerRadii": {"panel": -1}})", "panel"},
        {"huge radius", R"({"cornerRadii": {"panel": 1e9}})", "panel"},
        {"wide border", R"({"border": {"width": 33}})", "width"},
        {"tiny font", R"({"fontSizes": {"body": 2}})", "body"},
        {"fractional font", R"({"fontSizes": {"body": 20.5}})", "body"},
        {"too deep", R"({"colors": {"panel": [[[["#000000"]]]]}})", "deeper"},
        {"too large", "{\"colors\": {}}" + std::string(Theme::MaxBytes, ' '), "larger"},
    };
    for (const auto& c : cases) {
        try {
            Theme::Parse(c.text, "Theme");
            // Reached only when Parse returns instead of throwing.
            ADD_FAILURE() << c.what << " was read";
        } catch (const SettingsAssetException& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(ThemeTest, ContrastFollowsTheUsualFormulaAndTextsPickTheReadableColour) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 = 21 for
    // white on black, and 1 for a colour on itself.
    EXPECT_NEAR(Theme::ContrastRatio(Color::white(), Color::black()), 21.0f, 0.01f);
    EXPECT_NEAR(Theme::ContrastRatio(Color::gray(), Color::gray()), 1.0f, 1e-5f);
    const Theme theme;
    EXPECT_EQ(theme.TextColorOn(Color::white()), theme.color(ThemeColor::TextDark));
    EXPECT_EQ(theme.TextColorOn(Color::black()), theme.color(ThemeColor::TextLight));
    // Half of white over black is 0.5 * 1 + 0.5 * 0 = 0.5 in each channel, and the result is
    // opaque.
    EXPECT_EQ(Theme::Composite(Color(1, 1, 1, 0.5f), Color::black()), Color(0.5f, 0.5f, 0.5f, 1.0f));
}

// Every surface a text can sit on in the shipped look keeps its text readable.
TEST(ThemeTest, TheShippedThemeReadsAndEverySurfaceKeepsItsTextReadable) {
    auto text = Platform::Resources::Resources::LoadText(Theme::ResourcePath);
    ASSERT_TRUE(text);
    const auto theme = Theme::Parse(*text, Theme::ResourcePath);
    const Theme builtIn;
    // Walks the roles by number, which needs the enum to run from 0 to ThemeColorCount - 1 without
    // gaps. The shipped file must agree with the built-in look for each role, so a colour has to
    // be changed in both places.
    for (std::size_t i = 0; i < Orvik::UI::ThemeColorCount; ++i) {
        const auto role = static_cast<ThemeColor>(i);
        EXPECT_EQ(theme.color(role), builtIn.color(role)) << Theme::Name(role) << " differs from the built-in look";
    }
    const ThemeColor surfaces[] = {ThemeColor::ScreenBackground, ThemeColor::Panel,         ThemeColor::Dialog,
                                   ThemeColor::Header,           ThemeColor::ButtonNormal,  ThemeColor::ButtonPressed,
                                   ThemeColor::ButtonDisabled,   ThemeColor::ButtonPrimary, ThemeColor::ToggleOn,
                                   ThemeColor::ToggleOff,        ThemeColor::TabSelected,   ThemeColor::TabNormal,
                                   ThemeColor::GaugeBack,        ThemeColor::Badge,         ThemeColor::Icon};
    for (auto role : surfaces) {
        // A translucent surface is first laid over the screen background, and both the choice of
        // text colour and the contrast use that result. A surface left out of the list above is
        // not checked, so a new one that carries text belongs there.
        const Color under = Theme::Composite(theme.color(role), theme.color(ThemeColor::ScreenBackground));
        EXPECT_GE(Theme::ContrastRatio(theme.TextColorOn(under), under), Theme::MinTextContrast) << Theme::Name(role);
    }
}

// The battle's view in the shipped look: every character and thing stands out from the ground it
// is drawn on (a character is only 12 pixels across in a small window), and the sides apart.
TEST(ThemeTest, TheShippedThemeColoursTheBattleViewSoItsThingsStandOutFromTheGround) {
    auto text = Platform::Resources::Resources::LoadText(Theme::ResourcePath);
    ASSERT_TRUE(text);
    const auto theme = Theme::Parse(*text, Theme::ResourcePath);
    const auto palette = Orvik::UI::ThemeWorldView::Palette(theme);
    EXPECT_EQ(palette.killer, theme.color(ThemeColor::Killer));
    // The checks below use the floor as the backdrop to blend over, which gives the true colour on
    // screen only if the floor lets nothing through.
    EXPECT_EQ(palette.floor.a, 1.0f) << "the ground is drawn opaque";
    const struct {
        const char* what;
        Color color;
    } things[] = {{"killer", palette.killer},         {"immortal killer", palette.immortalKiller},
                  {"survivor", palette.survivor},     {"mimic", palette.mimicSurvivor},
                  {"mob", palette.mob},               {"local ring", palette.local},
                  {"locked tower", palette.towerLocked}, {"unlocked tower", palette.towerUnlocked},
                  {"item box", palette.itemBox},      {"pickable", palette.pickable},
                  {"shut exit", palette.exitShut},    {"open exit", palette.exitOpen}};
    // Colours are blended with the floor before the comparison, so a faint translucent colour
    // cannot pass on its undiluted value.
    for (const auto& thing : things)
        EXPECT_GE(Theme::ContrastRatio(Theme::Composite(thing.color, palette.floor), palette.floor), 2.0f) << thing.what;
    // The nose is drawn on the killer's disc and not on the ground, so its contrast is taken
    // against the disc, with a higher bound than the things above.
    EXPECT_GE(Theme::ContrastRatio(palette.facing, palette.killer), 3.0f) << "a nose shows on its disc";
    EXPECT_NE(palette.killer, palette.survivor);
    EXPECT_LT(palette.killerReach.a, 0.5f) << "the reach lets the ground show";
}

}  // namespace
