/*
 * Pins down how ContactAddress parses, encodes and rewrites web addresses, using tables of input
 * and expected text. Parsing splits off the query, which can be read as decoded pairs and written
 * back in encoded form.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "src/home/support/ContactAddress.h"

namespace {

using Orvik::Home::ContactAddress;

TEST(ContactAddressTest, KeepsSchemeHostPortAndPathAndDropsTheFragment) {
    struct Case {
        const char* text;
        const char* withoutQuery;
        const char* query;
    };
    // The third row shows most of the rules: the scheme becomes lower case, port 8443 and the path
    // stay, "x=1" is reported apart, and "#top" is gone. A missing path becomes "/", and a user
    // name before the host is dropped.
    const std::vector<Case> cases = {
        {"https://orvik.example/contact", "https://orvik.example/contact", ""},
        {"https://orvik.example", "https://orvik.example/", ""},
        {"HTTPS://orvik.example:8443/a/b?x=1#top", "https://orvik.example:8443/a/b", "x=1"},
        {"https://orvik.example/contact#form", "https://orvik.example/contact", ""},
        {"http://user@orvik.example/c?#f", "http://orvik.example/c", ""},
    };
    for (const auto& c : cases) {
        const auto address = ContactAddress::Parse(c.text);
        EXPECT_EQ(address.WithQuery(""), c.withoutQuery) << c.text;
        EXPECT_EQ(address.Query(), c.query) << c.text;
    }
}

TEST(ContactAddressTest, RefusesWhatIsNotAnAbsoluteAddress) {
    for (const std::string text : {"", "orvik.example/contact", "/contact", "://orvik.example", "https:///contact", "https://:80/x",
                                   "https://orvik.example:99999/", "https://orvik.example:8a/", "https://orvik example/",
                                   "1http://orvik.example/", "https://orvik.example/\n"})
        EXPECT_THROW(ContactAddress::Parse(text), std::invalid_argument) << text;
    // The prefix has 22 characters, so the text is 22 over the limit.
    EXPECT_THROW(ContactAddress::Parse("https://orvik.example/" + std::string(ContactAddress::MaxLength, 'a')), std::invalid_argument);
}

TEST(ContactAddressTest, FormEncodingKeepsTheUnreservedMarksAndWritesSpacesAsPlus) {
    struct Case {
        std::string text;
        const char* encoded;
    };
    // The tilde and the apostrophe are escaped although other marks stay. A character outside
    // ASCII gives one escape per UTF-8 byte, three for 葵. The last row passes its length because a
    // plain literal would end at the zero byte.
    const std::vector<Case> cases = {
        {"Aoi Tester", "Aoi+Tester"},
        {"a-b_c.d!e*f(g)h", "a-b_c.d!e*f(g)h"},
        {"~'+&=%/", "%7E%27%2B%26%3D%25%2F"},
        {"葵", "%E8%91%B5"},
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContactAddress::FormEncode(c.text), c.encoded) << c.text;
        EXPECT_EQ(ContactAddress::FormDecode(c.encoded), c.text) << c.encoded;
    }
    EXPECT_EQ(ContactAddress::FormDecode("100%"), "100%") << "a lone percent sign stays";
    // Neither "%zz" nor the cut-off "%4" is a valid escape, so both are kept as they are.
    EXPECT_EQ(ContactAddress::FormDecode("%zz%4"), "%zz%4");
}

TEST(ContactAddressTest, TheQueryIsReadDecodedAndARepeatedNameIsWrittenOnce) {
    const auto address = ContactAddress::Parse("https://orvik.example/c?topic=a+b&lang=ja&flag&&topic=%E8%91%B5");
    const ContactAddress::QueryPairs expected = {{"topic", "a b"}, {"lang", "ja"}, {"flag", ""}, {"topic", "葵"}};
    EXPECT_EQ(address.QueryPairsDecoded(), expected);
    auto pairs = address.QueryPairsDecoded();
    pairs.emplace_back("user_name", "Aoi Tester");
    // The two topic values are joined by an unescaped comma at the place of the first. "flag"
    // gains an equals sign, and the empty piece between the double ampersands has already vanished
    // in reading.
    EXPECT_EQ(ContactAddress::WriteQuery(pairs), "topic=a+b,%E8%91%B5&lang=ja&flag=&user_name=Aoi+Tester");
}

}  // namespace
