/*
 * Draws labels onto a software canvas and judges the result by counting and boxing pixels, since
 * glyph shapes depend on the font. The fixture builds a fresh canvas and TextRenderer for each
 * test, and tests that draw more than one picture clear the canvas in between. The renderer's own
 * counters outlive such a clear, which lets the later tests tell reused layouts and glyphs from
 * newly built ones.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/RichText.h"
#include "platform/render/text/TextRenderer.h"
#include "tests/platform/text/TextFontFixture.h"

using Orvik::Testing::TextSoftwareCanvas;
using Platform::Math::Color;
using Platform::Render::TextRenderer;
using Platform::Render::UIDrawTransform;

namespace {

// The label's rectangle is centred on (200, 100) of a 400 x 200 window.
constexpr int TextRendererWidth = 400;
constexpr int TextRendererHeight = 200;
// The second pair is the scale, with y negated. At scale 1 a 300 x 60 label covers x 50 to 350 and
// y 70 to 130, the bounds the first test checks.
const UIDrawTransform TextRendererCentre{{200, 100}, {1, -1}};

// The cut at 40 ignores near-black pixels. A red edge pixel of 80 counts as lit but not as red,
// which needs more than 120, so lit counts normally exceed red ones.
bool TextRendererLit(SDL_Color c) { return c.r > 40 || c.g > 40 || c.b > 40; }
bool TextRendererRed(SDL_Color c) { return c.r > 120 && c.g < 40 && c.b < 40; }
bool TextRendererGreen(SDL_Color c) { return c.g > 120 && c.r < 40 && c.b < 40; }

// Fractional bounds are widened outwards to whole pixels, so a partly covered edge pixel still
// counts as inside. The box's right and bottom are exclusive, being position plus size.
bool TextRendererInside(const SDL_Rect& box, float left, float top, float right, float bottom) {
    return box.x >= std::floor(left) && box.y >= std::floor(top) && box.x + box.w <= std::ceil(right) &&
           box.y + box.h <= std::ceil(bottom);
}

class TextRendererTest : public Orvik::Testing::TextFontFixture {
protected:
    void SetUp() override {
        TextFontFixture::SetUp();
        // A skip inside the base SetUp only returns from that function, so without this check the
        // canvas and renderer would still be built for a skipped test.
        if (IsSkipped()) return;
        canvas = std::make_unique<TextSoftwareCanvas>(TextRendererWidth, TextRendererHeight);
        ASSERT_NE(canvas->renderer(), nullptr) << SDL_GetError();
        renderer = std::make_unique<TextRenderer>(canvas->renderer());
    }
    void TearDown() override {
        // The renderer was made from the canvas's SDL renderer pointer, so it goes first, while
        // that pointer is still valid.
        renderer.reset();
        canvas.reset();
        TextFontFixture::TearDown();
    }

    std::unique_ptr<TextSoftwareCanvas> canvas;
    std::unique_ptr<TextRenderer> renderer;
};

TEST_F(TextRendererTest, TextColouredPixelsFallInsideTheRectangle) {
    auto* text = MakeText("テスト Text", {300, 60}, 24);
    text->color = Color::red();
    renderer->Draw(*text, TextRendererCentre, Color::white());
    int red = 0, lit = 0;
    const auto redBox = canvas->InkBox(TextRendererRed, &red);
    const auto litBox = canvas->InkBox(TextRendererLit, &lit);
    EXPECT_GT(red, 50);
    EXPECT_TRUE(TextRendererInside(litBox, 50, 70, 350, 130)) << litBox.x << "," << litBox.y << " " << litBox.w << "x" << litBox.h;
    // Nothing but the text's colour (and its antialiased edge) is drawn.
    EXPECT_GE(red * 2, lit);
    // Middle centre by default: the ink sits around the rectangle's centre.
    EXPECT_NEAR(redBox.x + redBox.w / 2.0, 200.0, 4.0);
    EXPECT_NEAR(redBox.y + redBox.h / 2.0, 100.0, 6.0);
}

// The two flags say whether more than 20 pixels of that colour must appear. With both false the
// case is stricter: not one lit pixel may remain.
struct TextRendererColourCase {
    const char* name;
    const char* text;
    Color color;
    Color tint;
    bool red;
    bool green;
};

TEST_F(TextRendererTest, TheTextColourTagsAndTintColourTheGlyphs) {
    const std::vector<TextRendererColourCase> cases{
        {"text colour", "日本", Color::red(), Color::white(), true, false},
        {"tint", "日本", Color::white(), Color::red(), true, false},
        {"tag over the text colour", "<color=#00FF00>日本</color>", Color::red(), Color::white(), false, true},
        {"tag and text", "<color=#00FF00>日</color>本", Color::red(), Color::white(), true, true},
        {"tint over a tag", "<color=#FFFF00>日本</color>", Color::white(), Color::green(), false, true},
        {"transparent tint", "<color=#00FF00>日</color>本", Color::red(), Color::clear(), false, false},
        {"transparent text", "<color=#00FF00>日</color>本", Color::clear(), Color::white(), false, false},
    };
    auto* text = MakeText("", {300, 60}, 24);
    // A tag replaces the text's colour but not its alpha, so transparent text hides tagged glyphs
    // too. The tint multiplies whatever results: yellow (1, 1, 0) under green (0, 1, 0) comes out
    // green.
    for (const auto& c : cases) {
        canvas->Clear();
        text->SetText(c.text);
        text->color = c.color;
        renderer->Draw(*text, TextRendererCentre, c.tint);
        int red = 0, green = 0, lit = 0;
        canvas->InkBox(TextRendererRed, &red);
        canvas->InkBox(TextRendererGreen, &green);
        canvas->InkBox(TextRendererLit, &lit);
        EXPECT_EQ(red > 20, c.red) << c.name;
        EXPECT_EQ(green > 20, c.green) << c.name;
        if (!c.red && !c.green) EXPECT_EQ(lit, 0) << c.name;
    }
}

TEST_F(TextRendererTest, LongTextsWrapWithinTheRectangleWidth) {
    // Twenty kana at size 20 need roughly 400 pixels, so a 120 wide rectangle takes about six a
    // line and four lines. Centred on (200, 100), it spans x 140 to 260 and y 20 to 180.
    auto* text = MakeText("あいうえおかきくけこさしすせそたちつてと", {120, 160}, 20);
    text->alignment = Platform::UI::TextAnchor::UpperLeft;
    renderer->Draw(*text, TextRendererCentre, Color::white());
    const auto box = canvas->InkBox(TextRendererLit);
    EXPECT_TRUE(TextRendererInside(box, 140, 20, 260, 180)) << box.x << "," << box.y << " " << box.w << "x" << box.h;
    EXPECT_GT(box.h, 60);
}

TEST_F(TextRendererTest, UnchangedTextsAreRasterisedAndLaidOutOnce) {
    auto* text = MakeText("同意する 同意しない OK", {300, 60}, 24);
    // Expected glyph count: repeats collapse in the set and spaces are left out, as they need no
    // bitmap. This text gives nine.
    std::set<char32_t> distinct;
    for (const auto& c : Platform::Render::RichText::Parse(text->text(), true))
        if (c.code != U' ') distinct.insert(c.code);
    for (int frame = 0; frame < 5; ++frame) {
        canvas->Clear();
        renderer->Draw(*text, TextRendererCentre, Color::white());
        // Moving does not lay the text out again.
        renderer->Draw(*text, {{150.0f + static_cast<float>(frame), 90}, {1, -1}}, Color::white());
        RunFrames(1);
    }
    auto stats = renderer->stats();
    EXPECT_EQ(stats.glyphsRasterised, distinct.size());
    EXPECT_EQ(stats.layoutsBuilt, 1u);
    EXPECT_EQ(stats.atlases, 1u);
    EXPECT_EQ(stats.atlasPages, 1u);

    // The counters are running totals. The added "!" costs one more glyph and one more layout, and
    // the three draws after it share that layout.
    text->SetText(text->text() + "!");
    for (int frame = 0; frame < 3; ++frame) renderer->Draw(*text, TextRendererCentre, Color::white());
    stats = renderer->stats();
    EXPECT_EQ(stats.glyphsRasterised, distinct.size() + 1);
    EXPECT_EQ(stats.layoutsBuilt, 2u);
}

TEST_F(TextRendererTest, GlyphsAreRasterisedAtTheFontSizeTimesTheWindowScale) {
    auto* text = MakeText("日", {100, 100}, 40);
    renderer->Draw(*text, TextRendererCentre, Color::white());
    const auto full = canvas->InkBox(TextRendererLit);
    canvas->Clear();
    // Half scale turns size 40 into 20 pixels. That size gets an atlas of its own, hence two, and
    // the ink shrinks by half within rounding.
    renderer->Draw(*text, {{200, 100}, {0.5f, -0.5f}}, Color::white());
    const auto half = canvas->InkBox(TextRendererLit);
    EXPECT_EQ(renderer->stats().atlases, 2u);
    EXPECT_NEAR(half.h, full.h / 2.0, 2.0);
    EXPECT_NEAR(half.w, full.w / 2.0, 2.0);
}

TEST_F(TextRendererTest, ATextWithMoreGlyphsThanTheAtlasHoldsStillDrawsAndLaterTextsToo) {
    std::string many;
    // Builds 160 different characters, to be drawn at the largest pixel size so that they cannot
    // all stay in the atlas together.
    for (char32_t c = 0x4E00; c < 0x4E00 + 160; ++c) many += Orvik::Testing::TextUtf8(c);
    auto* big = MakeText(many, {100000, 1000}, Platform::Render::FontLibrary::MaxPixelSize);
    big->alignment = Platform::UI::TextAnchor::UpperLeft;
    renderer->Draw(*big, TextRendererCentre, Color::white());
    auto stats = renderer->stats();
    EXPECT_LE(stats.atlasPages, Platform::Render::GlyphAtlas::MaxPages);
    // Only 160 distinct glyphs exist, so a higher count means some were rasterised again after
    // losing their place, while the page limit held.
    EXPECT_GT(stats.glyphsRasterised, 160u);

    canvas->Clear();
    auto* small = MakeText("日", {600, 600}, Platform::Render::FontLibrary::MaxPixelSize);
    renderer->Draw(*small, TextRendererCentre, Color::white());
    int lit = 0;
    canvas->InkBox(TextRendererLit, &lit);
    // Ink here shows that an atlas overfilled by the earlier text still finds room for a new one.
    EXPECT_GT(lit, 1000);
}

}  // namespace
