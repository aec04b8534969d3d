/*
 * Pins the text forms of colours and the arithmetic on them with literal expected values. HTML
 * strings are parsed into a Color that the caller passes in, the writers turn components back into
 * upper-case hex without a leading #, and one round trip joins the two directions. Colours are
 * compared through the type's own ==, which tolerates a tiny difference, so bit-identical floats
 * are not demanded.
 */
#include "platform/math/Color.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/math/ColorUtility.h"

namespace Platform::Math {
namespace {

// Dividing by 255.0f keeps the fraction that integer division would drop: 0x11 becomes 17 / 255 =
// 0.0667. Leaving out the alpha byte gives an opaque colour.
constexpr Color Bytes(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

TEST(ColorUtility, ParsesHtmlStrings) {
    struct Case {
        std::string text;
        Color expected;
    };
    // Short forms double each digit, so the 1 in #123 means 0x11 = 17. Forms without alpha digits
    // come out opaque, and letter case matters neither in digits nor in names.
    const Case cases[] = {
        {"#FFF", Color::white()},
        {"#f00", Color::red()},
        {"#123", Bytes(0x11, 0x22, 0x33)},
        {"#1234", Bytes(0x11, 0x22, 0x33, 0x44)},
        {"#00FF00", Color::green()},
        {"#0000ff", Color::blue()},
        {"#A1b2C3", Bytes(0xA1, 0xB2, 0xC3)},
        {"#0000FF80", Bytes(0, 0, 255, 128)},
        {"#12345678", Bytes(0x12, 0x34, 0x56, 0x78)},
        {"#00000000", Color::clear()},
        {"red", Color::red()},
        {"Lime", Color::green()},
        {"YELLOW", Bytes(255, 255, 0)},  // the HTML yellow, not the engine's Color.yellow
        {"grey", Bytes(128, 128, 128)},
        {"darkblue", Bytes(0, 0, 0xA0)},
        {"lightblue", Bytes(0xAD, 0xD8, 0xE6)},
        {"orange", Bytes(0xFF, 0xA5, 0)},
        {"aqua", Bytes(0, 255, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        Color color;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color));
        EXPECT_EQ(color, c.expected) << color;
    }
}

TEST(ColorUtility, RejectsMalformedStrings) {
    const std::string cases[] = {
        "", "#", "#1", "#12", "#12345", "#1234567", "#123456789", "#GGG", "#12345G", "FFFFFF", "#FFFFFF ", " #FFF",
        "gray",  // the engine's list spells it grey only
        "rgb(1,2,3)", "reds",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE("\"" + text + "\"");
        // Starting from white proves that a failed parse writes clear to the output. A default
        // Color is already clear and would hide a parser that left it untouched.
        Color color = Color::white();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color));
        EXPECT_EQ(color, Color::clear());
    }
}

TEST(ColorUtility, WritesHtmlStrings) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color::red()), "FF0000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::clear()), "00000000");
    // 0.5 * 255 = 127.5 rounds to even (128); 0.25 * 255 = 63.75 -> 64; out-of-range components clamp.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, -1, 0.25f)), "FF800040");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, 0, 0)), "FF0000");
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(Bytes(1, 2, 3, 4)), parsed));
    EXPECT_EQ(parsed, Bytes(1, 2, 3, 4));
}

TEST(Color, ConstantsAndArithmetic) {
    EXPECT_EQ(Color::yellow(), Bytes(255, 235, 4));
    EXPECT_EQ(Color::gray(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color() , Color::clear());
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3), Color::white());
    // Unclamped interpolation runs past the end: 0 + 2 * 0.5 = 1 for red and alpha. The clamped
    // call above treats t = 3 as 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color(0.5f, 0, 0, 0.5f), 2), Color(1, 0, 0, 1));
    EXPECT_EQ(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.5f, 0.25f, 0.2f, 0.5f));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(0.5f * Color::white(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Sums are not clamped, so two opaque colours add up to an alpha of 2.
    EXPECT_EQ(Color::red() + Color::blue(), Color(1, 0, 1, 2));
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    EXPECT_TRUE(Color(1, 0, 0) == Color(1.000001f, 0, 0));
    EXPECT_FALSE(Color(1, 0, 0) == Color(1.001f, 0, 0));
    EXPECT_EQ(Color::red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

}  // namespace
}  // namespace Platform::Math
