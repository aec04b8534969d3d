/*
 * Checks placeholder filling with two tables: texts that format, and texts that have to throw
 * FormattingException with a telling message. The arguments form one list whose items are either
 * single values, reached by position, or maps, searched by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/localization/LocalizationException.h"
#include "platform/localization/StringFormatter.h"

using namespace Platform::Localization;

namespace {

TEST(StringFormatter, FillsNamedAndPositionalPlaceholders) {
    const NamedArguments price{{"Price", "300"}, {"Item", "ジェム"}};
    struct Case {
        std::string text;
        FormatArguments arguments;
        std::string expected;
    };
    // Doubled braces stand for literal ones, so "{{{0}}}" is an escaped brace on each side of a
    // placeholder and gives {x}. In "{0}: {Item}" the map occupies position 1 but is found by
    // name.
    const Case cases[] = {
        {"plain text", {}, "plain text"},
        {"", {}, ""},
        {"{Item}を{Price}個購入しますか？", {price}, "ジェムを300個購入しますか？"},
        {"{Price}{Price}", {price}, "300300"},
        {"{0} / {1} / {0}", {std::string("a"), std::string("b")}, "a / b / a"},
        {"{0}: {Item}", {std::string("first"), price}, "first: ジェム"},
        // The first map that holds a name wins.
        {"{Price}", {NamedArguments{{"Price", "1"}}, NamedArguments{{"Price", "2"}}}, "1"},
        {"{{literal}} {{{0}}}", {std::string("x")}, "{literal} {x}"},
        {"arguments nobody asks for are fine", {price}, "arguments nobody asks for are fine"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringFormatter::Format(c.text, c.arguments), c.expected) << c.text;
}

TEST(StringFormatter, BrokenReferencesThrow) {
    const NamedArguments price{{"Price", "300"}};
    struct Case {
        std::string text;
        FormatArguments arguments;
        std::string fragment;  // what the message must point at
    };
    // A map has no text of its own, so {0} fails when it points at one. The twenty-digit index
    // exceeds a 64-bit integer and has to be reported as a bad position instead of wrapping round.
    // Spaces are not trimmed: "{ Price}" asks for " Price".
    const Case cases[] = {
        {"{Remained}", {price}, "'Remained'"},
        {"{Price}", {}, "'Price'"},
        {"{price}", {price}, "'price'"},  // names are case-sensitive
        {"{ Price}", {price}, "' Price'"},
        {"cost {Price", {price}, "unclosed"},
        {"{Pri{ce}", {price}, "unclosed"},
        {"cost }", {price}, "stray"},
        {"{}", {price}, "empty"},
        {"{1}", {std::string("only one")}, "position 1"},
        {"{0}", {price}, "map"},
        {"{99999999999999999999}", {std::string("x")}, "position"},
    };
    for (const auto& c : cases) {
        // A try block, because the message has to be inspected and not just the type. Other
        // exception types escape it and fail the test.
        try {
            StringFormatter::Format(c.text, c.arguments);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const FormattingException& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

}  // namespace
