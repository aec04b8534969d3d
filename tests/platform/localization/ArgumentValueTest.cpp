/*
 * Runs StringFormatter over texts whose placeholders carry a format after a colon, and compares
 * the output for integers, fractions, texts and dates in a given locale. A date argument is a UTC
 * instant paired with an offset, so one instant can show different clock times. A second list
 * holds formats that do not suit their value and have to throw.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/localization/LocalizationException.h"
#include "platform/localization/StringFormatter.h"

using namespace Platform::Localization;
using namespace std::chrono;

namespace {

// 2024-03-05 (a Tuesday) 14:07:09.25 UTC.
DateTimeArgument At(minutes offset) {
    // The offset does not alter the instant, only its display: nine hours turn 14:07 into 23:07.
    return {sys_days{2024y / March / 5} + hours(14) + minutes(7) + seconds(9) + milliseconds(250), offset};
}

TEST(ArgumentValue, FormatsNumbersAndDateTimesByThePlaceholdersFormat) {
    const NamedArguments arguments{
        {"Count", 1234567}, {"Hours", 5},         {"Rate", 0.126}, {"Name", "灯火"},
        {"Utc", At(minutes(0))}, {"Tokyo", At(hours(9))}, {"Negative", -42},
    };
    struct Case {
        std::string text;
        std::string locale;
        std::string expected;
    };
    // With Rate at 0.126, two decimals round to 0.13, while "#.0" keeps one decimal and omits the
    // zero before the point. A minus sign does not count towards the digits of "000", hence -042.
    const Case cases[] = {
        {"{Count}", "ja", "1234567"},
        {"{Count:N0}", "ja", "1,234,567"},
        {"{Hours:D2}時間", "ja", "05時間"},
        {"{Hours:00}:{Negative:000}", "ja", "05:-042"},
        {"{Rate:F2} {Rate:0.0#} {Rate:#.0}", "ja", "0.13 0.13 .1"},
        {"{Name:D2}", "ja", "灯火"},                     // texts ignore formats
        {"{Tokyo:yyyy/MM/dd HH:mm}", "ja", "2024/03/05 23:07"},
        {"{Utc:M/d (ddd) H:mm:ss.fff}", "ja", "3/5 (火) 14:07:09.250"},
        {"{Utc:M/d (ddd) h:mm tt}", "en", "3/5 (Tue) 2:07 PM"},
        {"{Tokyo}", "ja", "2024/03/05 23:07:09"},
        {"{Tokyo:D}", "ja", "2024年3月5日"},
        {"{Utc:D}", "en", "Tuesday, March 5, 2024"},
        {"{Tokyo:o}", "ja", "2024-03-05T23:07:09.2500000+09:00"},
        {"{Utc:'at' HH\\h}", "ja", "at 14h"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringFormatter::Format(c.text, {arguments}, c.locale), c.expected) << c.text;
    }
}

TEST(ArgumentValue, FormatsAValueCannotTakeThrow) {
    const NamedArguments arguments{{"Count", 3}, {"Rate", 0.5}, {"When", At(minutes(0))}};
    // D2 suits an integer but not 0.5, the quote in 'open is never closed, and {:D2} has a format
    // but no name.
    for (const char* text : {"{Count:X}", "{Rate:D2}", "{When:q}", "{When:'open}", "{When:ffffffff}", "{:D2}"})
        EXPECT_THROW(StringFormatter::Format(text, {arguments}), FormattingException) << text;
}

}  // namespace
