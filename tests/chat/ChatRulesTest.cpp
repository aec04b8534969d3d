/*
 * Checks the chat's text rules without opening a chat: the length limit, the replacement of markup
 * signs, and the strings that small and large rows show. Each rule is called directly with fixed
 * input and compared with the exact result.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/core/TimeZone.h"
#include "src/matchmaking/AbstractChatCommentListLargeItem.h"
#include "src/matchmaking/AbstractChatCommentListSmallItem.h"
#include "src/matchmaking/ChatCommentFilter.h"
#include "src/matchmaking/ChatCommentValidator.h"

using namespace Orvik;

namespace {

std::string Repeat(const std::string& unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

// The limit counts neither bytes nor characters: 100 kana take 300 bytes and pass, while 50 emoji
// already fill it at two units each, so one more letter is refused.
TEST(ChatCommentValidatorTest, CountsUtf16UnitsUpToOneHundred) {
    struct Case {
        const char* name;
        std::string text;
        bool valid;
    };
    const std::string kana = "\xE3\x81\x82";          // U+3042, one unit in three bytes
    const std::string emoji = "\xF0\x9F\x98\x80";     // U+1F600, a surrogate pair
    const Case cases[] = {
        {"empty", "", true},
        {"100 ascii", std::string(100, 'a'), true},
        {"101 ascii", std::string(101, 'a'), false},
        {"100 kana", Repeat(kana, 100), true},
        {"101 kana", Repeat(kana, 101), false},
        {"50 pairs", Repeat(emoji, 50), true},
        {"50 pairs and one", Repeat(emoji, 50) + "a", false},
        {"100 spaces", std::string(100, ' '), true},
        // A broken byte counts as the one replacement character it shows as.
        {"100 broken bytes", std::string(100, '\xFF'), true},
    };
    const ChatCommentValidator validator;
    for (const auto& c : cases) {
        // Starts non-empty, so a valid text must be seen to clear the error and not merely leave
        // it alone.
        std::string error = "stale";
        EXPECT_EQ(validator.Validate(c.text, error), c.valid) << c.name;
        EXPECT_EQ(error, c.valid ? "" : "テキストが長すぎます") << c.name;
    }
}

TEST(ChatCommentFilterTest, MarkupSignsBecomeFullWidthAndNothingElseChanges) {
    // A lone sign, as in a>b, is replaced too, so the rule does not depend on finding a whole tag.
    EXPECT_EQ(ChatCommentFilter::RemoveTags("<color=red>hi</color> a>b"), "＜color=red＞hi＜/color＞ a＞b");
    EXPECT_EQ(ChatCommentFilter::RemoveTags("こんにちは 1+1=2"), "こんにちは 1+1=2");
    const ChatCommentFilter filter;
    EXPECT_EQ(filter.Filter("<b>"), "＜b＞");
    EXPECT_FALSE(filter.IsBlocked("anyone"));
}

TEST(ChatRowTextTest, SmallRowColoursTheNameAndItsSemicolon) {
    ChatViewComment comment;
    comment.PlayerName = "Aki";
    comment.Message = "＜b＞hello";
    // Each channel becomes two hex digits, 0.8 * 255 = 204 = CC and 0.2 * 255 = 51 = 33. The alpha
    // of 0.5 leaves no trace in the tag.
    EXPECT_EQ(AbstractChatCommentListSmallItem::RowText(Platform::Math::Color(1.0f, 0.8f, 0.2f, 0.5f), comment),
              "<color=#FFCC33>Aki；</color>＜b＞hello");
    EXPECT_EQ(AbstractChatCommentListSmallItem::RowText(Platform::Math::Color(0.0f, 0.0f, 0.0f, 1.0f), comment),
              "<color=#000000>Aki；</color>＜b＞hello");
}

TEST(ChatRowTextTest, LargeRowTimeIsTheLocalWallClockOnA24HourClock) {
    using namespace std::chrono;
    // Chosen near the year's end: nine hours ahead crosses into 2025, so the date must shift along
    // with the hour.
    const DateTime utc = time_point_cast<Ticks>(sys_days{year{2024} / 12 / 31} + hours{15} + minutes{4} + seconds{5});
    EXPECT_EQ(AbstractChatCommentListLargeItem::FormatCreatedAt(DateTimeOffset(utc, minutes{9 * 60})), "2025-01-01 00:04:05");
    EXPECT_EQ(AbstractChatCommentListLargeItem::FormatCreatedAt(DateTimeOffset(utc, minutes{0})), "2024-12-31 15:04:05");
    EXPECT_EQ(AbstractChatCommentListLargeItem::FormatCreatedAt(DateTimeOffset(utc, minutes{-8 * 60})), "2024-12-31 07:04:05");
}

}  // namespace
