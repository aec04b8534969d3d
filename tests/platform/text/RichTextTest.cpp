#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/text/RichText.h"
#include "platform/render/text/Utf8Reader.h"
#include "tests/platform/text/TextFontFixture.h"

using Platform::Math::Color;
using Platform::Render::RichText;
using Platform::Render::Utf8Reader;

namespace {

constexpr char32_t RichTextBad = Utf8Reader::Replacement;

std::u32string RichTextCodes(const std::vector<RichText::Char>& chars) {
    std::u32string out;
    for (const auto& c : chars) out += c.code;
    return out;
}

struct RichTextUtf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(RichTextTest, BadUtf8ReadsAsReplacementsAndTheTextAfterItSurvives) {
    const std::vector<RichTextUtf8Case> cases{
        {"ascii and kanji", "a\xE6\x97\xA5", U"a\u65E5"},
        {"four bytes", "\xF0\x9F\x98\x80!", U"\U0001F600!"},
        {"stray continuation", "a\x80" "b", {U'a', RichTextBad, U'b'}},
        {"invalid lead", "a\xFF" "b", {U'a', RichTextBad, U'b'}},
        {"cut short at the end", "a\xE3\x81", {U'a', RichTextBad}},
        {"cut short by ascii", "\xE3\x81" "A", {RichTextBad, U'A'}},
        {"cut short by a new lead", "\xE3\xE6\x97\xA5", {RichTextBad, U'\u65E5'}},
        {"overlong slash", "\xC0\xAF" "x", {RichTextBad, U'x'}},
        {"surrogate", "\xED\xA0\x80" "x", {RichTextBad, U'x'}},
        {"beyond the last code point", "\xF4\x90\x80\x80" "x", {RichTextBad, U'x'}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RichTextCodes(RichText::Parse(c.bytes, true)), c.expected) << c.name;
        EXPECT_EQ(RichTextCodes(RichText::Parse(c.bytes, false)), c.expected) << c.name;
    }
}

struct RichTextColorCase {
    const char* text;
    std::u32string shown;
    // One per shown character: whether a tag coloured it, and with what.
    std::vector<std::pair<bool, Color>> colors;
};

TEST(RichTextTest, ColourTagsColourWhatTheyEncloseAndNest) {
    const Color none;
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    const std::vector<RichTextColorCase> cases{
        {"<color=#FF0000>a</color>b", U"ab", {{true, red}, {false, none}}},
        {"<color=#00ff0080>a", U"a", {{true, {0, 1, 0, 128 / 255.0f}}}},
        {"<color=red>a<color=blue>b</color>c</color>d", U"abcd", {{true, red}, {true, blue}, {true, red}, {false, none}}},
        {"<COLOR=Blue>a</COLOR>", U"a", {{true, blue}}},
        {"<color='green'>a</color>", U"a", {{true, {0, 128 / 255.0f, 0, 1}}}},
        {"<color=\"#0000FF\">a", U"a", {{true, blue}}},
        {"<b>x</b><i>y</i>", U"xy", {{false, none}, {false, none}}},
        {"<color=#FF0000></color>", U"", {}},
    };
    for (const auto& c : cases) {
        const auto chars = RichText::Parse(c.text, true);
        ASSERT_EQ(RichTextCodes(chars), c.shown) << c.text;
        for (std::size_t k = 0; k < chars.size(); ++k) {
            EXPECT_EQ(chars[k].colored, c.colors[k].first) << c.text << " at " << k;
            if (c.colors[k].first) EXPECT_EQ(chars[k].color, c.colors[k].second) << c.text << " at " << k;
        }
    }
}

TEST(RichTextTest, WhatIsNoTagShowsAsText) {
    const std::vector<const char*> shownAsIs{
        "a<b",           "a < b > c",        "<color=nope>a",   "<color=#12345>a", "<color=#GG0000>a", "</color>a",
        "</size>a",      "<size=0>a",        "<size=9999>a",    "<size=1x>a",      "<color=\xE6\x97\xA5>a",
        "<colour=red>a", "<color>a",         "<b=1>a",          "<<b>",
    };
    for (const char* text : shownAsIs) {
        auto expected = RichTextCodes(RichText::Parse(text, false));
        if (std::string(text) == "<<b>") expected = U"<";
        EXPECT_EQ(RichTextCodes(RichText::Parse(text, true)), expected) << text;
    }
    // A '>' too far away to close a tag.
    const std::string far = "<color=" + std::string(100, 'r') + ">a";
    EXPECT_EQ(RichText::Parse(far, true).size(), far.size());
}

TEST(RichTextTest, WithoutRichTextTagsAreCharacters) {
    const auto chars = RichText::Parse("<color=red>a</color>", false);
    EXPECT_EQ(RichTextCodes(chars), U"<color=red>a</color>");
    for (const auto& c : chars) EXPECT_FALSE(c.colored);
}

TEST(RichTextTest, SizeTagsNestAndEnd) {
    const auto chars = RichText::Parse("<size=40>A<size=10>b</size>c</size>d", true);
    ASSERT_EQ(RichTextCodes(chars), U"Abcd");
    EXPECT_EQ(chars[0].size, 40);
    EXPECT_EQ(chars[1].size, 10);
    EXPECT_EQ(chars[2].size, 40);
    EXPECT_EQ(chars[3].size, 0);
}

TEST(RichTextTest, TagsNestedPastTheDepthStillCloseInOrder) {
    const std::size_t depth = RichText::MaxDepth + 5;
    std::string text = "<color=blue>";
    for (std::size_t k = 0; k < depth; ++k) text += "<color=red>";
    text += "x";
    for (std::size_t k = 0; k < depth; ++k) text += "</color>";
    text += "y</color>z";
    const auto chars = RichText::Parse(text, true);
    ASSERT_EQ(RichTextCodes(chars), U"xyz");
    EXPECT_EQ(chars[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(chars[1].color, Color(0, 0, 1, 1));
    EXPECT_FALSE(chars[2].colored);
}

TEST(RichTextTest, LongTextsAreCut) {
    const std::string text(RichText::MaxCodePoints + 100, 'a');
    EXPECT_EQ(RichText::Parse(text, true).size(), RichText::MaxCodePoints);
}

}  // namespace
