#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/render/text/TextLayout.h"
#include "tests/platform/text/TextFontFixture.h"

using Platform::Render::TextLayout;
using Platform::UI::TextAnchor;

namespace {

class TextLayoutTest : public Orvik::Testing::TextFontFixture {};

struct TextLayoutWrapCase {
    const char* text;
    // The rectangle is as wide as this text unwrapped.
    const char* fits;
    std::vector<std::string> lines;
};

TEST_F(TextLayoutTest, LinesWrapAtSpacesBetweenCjkCharactersAndInsideOverlongWords) {
    const std::vector<TextLayoutWrapCase> cases{
        {"hello world", "hello wo", {"hello", "world"}},
        {"hello world", "hello world", {"helloworld"}},
        {"hello     world", "hello", {"hello", "world"}},
        {"one two three", "one two", {"onetwo", "three"}},
        {"aaaaaaaaaa", "aaaa", {"aaaa", "aaaa", "aa"}},
        {"日本語のテキスト", "日本語", {"日本語", "のテキ", "スト"}},
        {"abc日本", "abc日", {"abc日", "本"}},
        {"日本abc", "日本a", {"日本", "abc"}},
        {"ab cd日本語", "ab cd日", {"abcd日", "本語"}},
        {"このゲームは、フィクションです。", "このゲームは、", {"このゲームは、", "フィクションで", "す。"}},
    };
    for (const auto& c : cases) {
        const float width = WidthOf(c.fits) + 0.5f;
        const auto layout = Layout(c.text, width, 1000, true);
        EXPECT_EQ(InkLines(layout), c.lines) << c.text << " in the width of \"" << c.fits << "\"";
        EXPECT_LE(layout.size().x, width) << c.text;
        for (const auto& glyph : layout.glyphs()) EXPECT_GE(glyph.x, 0.0f) << c.text;
    }
}

TEST_F(TextLayoutTest, WrappedLinesStartAtTheLeftWithoutTheSpacesTheyBrokeAt) {
    const auto layout = Layout("aaa   bbb", WidthOf("aaa") + 0.5f, 1000, true);
    ASSERT_EQ(InkLines(layout), (std::vector<std::string>{"aaa", "bbb"}));
    EXPECT_FLOAT_EQ(layout.glyphs()[3].x, 0.0f);
    EXPECT_FLOAT_EQ(layout.size().x, WidthOf("aaa"));
}

TEST_F(TextLayoutTest, ExplicitNewlinesBreakLinesEvenWithoutWrapping) {
    const auto single = Layout("a");
    const float lineHeight = single.size().y;
    ASSERT_GT(lineHeight, 0.0f);
    const auto layout = Layout("a\n\nb\r\n");
    EXPECT_EQ(layout.lineCount(), 4);
    EXPECT_FLOAT_EQ(layout.size().y, 4 * lineHeight);
    ASSERT_EQ(InkLines(layout), (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(layout.glyphs()[1].y - layout.glyphs()[0].y, 2 * lineHeight);
    // Without wrapping a long line stays one line.
    EXPECT_EQ(Layout("hello world", 10, 100, false).lineCount(), 1);
}

TEST_F(TextLayoutTest, LineSpacingMultipliesTheLineHeight) {
    Platform::Render::TextLayout::Request request;
    request.text = "a\nb";
    request.fontSize = 20;
    const float plain = TextLayout::Build(*fonts, request).size().y;
    request.lineSpacing = 1.5f;
    EXPECT_FLOAT_EQ(TextLayout::Build(*fonts, request).size().y, plain * 1.5f);
}

struct TextLayoutAnchorCase {
    TextAnchor anchor;
    float across;  // share of the free width before the line
    float down;    // share of the free height above the lines
};

TEST_F(TextLayoutTest, AlignmentPlacesTheLinesInTheRectangle) {
    const std::vector<TextLayoutAnchorCase> cases{
        {TextAnchor::UpperLeft, 0, 0},      {TextAnchor::UpperCenter, 0.5f, 0},      {TextAnchor::UpperRight, 1, 0},
        {TextAnchor::MiddleLeft, 0, 0.5f},  {TextAnchor::MiddleCenter, 0.5f, 0.5f},  {TextAnchor::MiddleRight, 1, 0.5f},
        {TextAnchor::LowerLeft, 0, 1},      {TextAnchor::LowerCenter, 0.5f, 1},      {TextAnchor::LowerRight, 1, 1},
    };
    const float width = 300, height = 200;
    for (const auto& c : cases) {
        const auto layout = Layout("ab\nabcd", width, height, true, c.anchor);
        ASSERT_EQ(layout.glyphs().size(), 6u);
        const float lineHeight = layout.size().y / 2;
        const float top = (height - layout.size().y) * c.down;
        const auto& first = layout.glyphs()[0];
        const auto& second = layout.glyphs()[2];
        EXPECT_FLOAT_EQ(first.x, (width - WidthOf("ab")) * c.across) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(second.x, (width - WidthOf("abcd")) * c.across) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(first.y, top) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(second.y, top + lineHeight) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextLayoutTest, LinesTallerThanTheRectangleOverflowIt) {
    const auto layout = Layout("a\nb\nc", 100, 10, true, TextAnchor::MiddleCenter);
    EXPECT_EQ(layout.lineCount(), 3);
    // Centred: as much above the rectangle as below it.
    EXPECT_FLOAT_EQ(layout.glyphs().front().y, (10.0f - layout.size().y) / 2);
    EXPECT_LT(layout.glyphs().front().y, 0.0f);
}

TEST_F(TextLayoutTest, AdvancesComeFromTheFontAtTheScaledPixelSize) {
    auto font = fonts->Font(40);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    ASSERT_EQ(TTF_GlyphMetrics32(font.get(), U'\u65E5', &minx, &maxx, &miny, &maxy, &advance), 0);
    Platform::Render::TextLayout::Request request;
    request.text = "日日";
    request.fontSize = 20;
    request.pixelsPerUnit = 2.0f;
    const auto layout = TextLayout::Build(*fonts, request);
    ASSERT_EQ(layout.glyphs().size(), 2u);
    EXPECT_EQ(layout.glyphs()[0].pixelSize, 40);
    EXPECT_FLOAT_EQ(layout.glyphs()[1].x, static_cast<float>(advance));
    EXPECT_FLOAT_EQ(layout.size().x, 2.0f * static_cast<float>(advance));
    EXPECT_FLOAT_EQ(layout.size().y, static_cast<float>(TTF_FontLineSkip(font.get())));
}

TEST_F(TextLayoutTest, SizeTagsShareTheBaselineOfTheirLine) {
    const auto layout = Layout("<size=40>A</size>a<color=#FF0000>b</color>");
    ASSERT_EQ(layout.glyphs().size(), 3u);
    const auto& big = layout.glyphs()[0];
    const auto& small = layout.glyphs()[1];
    EXPECT_EQ(big.pixelSize, 40);
    EXPECT_EQ(small.pixelSize, 20);
    EXPECT_FLOAT_EQ(big.y + static_cast<float>(TTF_FontAscent(fonts->Font(40).get())),
                    small.y + static_cast<float>(TTF_FontAscent(fonts->Font(20).get())));
    EXPECT_FLOAT_EQ(layout.size().y, static_cast<float>(TTF_FontLineSkip(fonts->Font(40).get())));
    EXPECT_TRUE(layout.glyphs()[2].colored);
    EXPECT_FALSE(small.colored);
}

TEST_F(TextLayoutTest, AZeroWidthRectangleStillProgressesOneCharacterALine) {
    const auto layout = Layout("abc", 0.5f, 100, true);
    EXPECT_EQ(InkLines(layout), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
