/*
 * Exercises the JSON layer through two small records declared here, so reading and writing can be
 * checked apart from the models. Text enters through Parse, reaches a record's ReadJson and is
 * matched against its member table; Dump takes the same table back through WriteJson. Refused
 * input is checked by the path held in ReadError. Written output is parsed again and compared as
 * values, so spacing and member order do not matter.
 */
#include "src/data/Json.h"

#include <gtest/gtest.h>

#include <ostream>

#include <nlohmann/json.hpp>

#include "src/data/PlayerRole.h"

namespace Orvik::Json {
namespace {

using SharedModels::PlayerRole;

// A record with one member of every kind, declared the way every model declares its JSON.
struct Line {
    std::string ItemId;
    std::int32_t Count = 0;
};

// Several defaults are deliberately not zero values, which lets a test tell a member that was
// never read from one that was read as null or zero. Level starts at 1, for example, so a Level of
// 0 could only have come from the document.
struct Sample {
    std::string Name = "unnamed";
    std::int32_t Level = 1;
    std::uint32_t Amount = 0;
    float Rate = 0.5f;
    bool Enabled = true;
    DateTime At = DateTimeMin;
    // Killer is the role written as 0, so starting from Survivor shows whether a 0 in the text was
    // really read.
    PlayerRole Role = PlayerRole::Survivor;
    // An empty optional is still written, as null, rather than left out of the object.
    std::optional<DateTime> EndAt;
    std::optional<std::int32_t> Index;
    std::vector<Line> Lines;
    std::map<std::string, std::uint32_t> Currencies;
    Line Main;
};

// One generic lambda serves both directions: r deduces to a mutable record for reading and a const
// one for writing, and v is whatever visitor ReadMembers or WriteMembers passes in. A member
// missing from the list would be neither read nor written.
constexpr auto kLineMembers = [](auto& v, auto& r) {
    v("ItemId", r.ItemId);
    v("Count", r.Count);
};
// The overloads sit in the same namespace as the record, where argument-dependent lookup finds
// them from inside templates. Sample needs them too, for its Lines and Main members.
void ReadJson(const Reader& in, Line& r) { ReadMembers(in, r, kLineMembers); }
void WriteJson(const Writer& out, const Line& r) { WriteMembers(out, r, kLineMembers); }

constexpr auto kSampleMembers = [](auto& v, auto& r) {
    v("Name", r.Name);
    v("Level", r.Level);
    v("Amount", r.Amount);
    v("Rate", r.Rate);
    v("Enabled", r.Enabled);
    v("At", r.At);
    v("Role", r.Role);
    v("EndAt", r.EndAt);
    v("Index", r.Index);
    v("Lines", r.Lines);
    v("Currencies", r.Currencies);
    v("Main", r.Main);
};
void ReadJson(const Reader& in, Sample& r) { ReadMembers(in, r, kSampleMembers); }
void WriteJson(const Writer& out, const Sample& r) { WriteMembers(out, r, kSampleMembers); }

// Comparing parsed values makes object comparison go by key. Invalid text throws here, so a broken
// writer fails the test as well.
nlohmann::json J(std::string_view text) { return nlohmann::json::parse(text); }

// Reads one member of Sample from `{"<member>": <value>}`.
Sample ReadMember(const std::string& member, const std::string& value, ReadOptions options = {}) {
    // The value is pasted in as raw JSON, so a string must bring its own quotes: 42 gives
    // {"Level": 42}, while "\"42\"" gives {"Level": "42"}.
    return Parse<Sample>("{\"" + member + "\": " + value + "}", options);
}

TEST(JsonRead, AbsentMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    const auto sample = Parse<Sample>(R"({"Level": 7, "Unknown": {"deep": [1, 2]}})");
    EXPECT_EQ(sample.Level, 7);
    EXPECT_EQ(sample.Name, "unnamed");
    EXPECT_FLOAT_EQ(sample.Rate, 0.5f);
    EXPECT_TRUE(sample.Enabled);
    EXPECT_EQ(sample.At, DateTimeMin);
    EXPECT_EQ(sample.Role, PlayerRole::Survivor);
    EXPECT_FALSE(sample.EndAt.has_value());
    EXPECT_TRUE(sample.Lines.empty());
}

TEST(JsonRead, EmptyObjectAndNullGiveTheDefaultRecord) {
    // Sample has no equality operator, so the written texts stand in for comparing the records
    // member by member.
    EXPECT_EQ(Dump(Parse<Sample>("{}")), Dump(Sample{}));
    EXPECT_EQ(Dump(Parse<Sample>("null")), Dump(Sample{}));
}

// Null is not the same as absent: it clears Name instead of keeping "unnamed". Plain numbers and
// dates have no empty state, and the table below shows null refused for Level and At.
TEST(JsonRead, NullMembersAreEmptyWhereAValueMayBeAbsent) {
    const auto sample =
        Parse<Sample>(R"({"Name": null, "EndAt": null, "Index": null, "Lines": null, "Currencies": null, "Main": null})");
    EXPECT_EQ(sample.Name, "");
    EXPECT_FALSE(sample.EndAt.has_value());
    EXPECT_FALSE(sample.Index.has_value());
    EXPECT_TRUE(sample.Lines.empty());
    EXPECT_TRUE(sample.Currencies.empty());
    EXPECT_EQ(sample.Main.Count, 0);
}

// Here value is raw JSON text, and accepted only says whether the read succeeds. The resulting
// values are checked in ConvertedValues.
struct MemberCase {
    std::string member;
    std::string value;
    bool accepted;
    friend void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.member << " = " << c.value; }
};

class JsonMemberKinds : public ::testing::TestWithParam<MemberCase> {};

TEST_P(JsonMemberKinds, AcceptOrNameTheMember) {
    const auto& c = GetParam();
    if (c.accepted) {
        EXPECT_NO_THROW(ReadMember(c.member, c.value));
    } else {
        try {
            ReadMember(c.member, c.value);
            // Without this a read that wrongly succeeds would pass unnoticed, because the checks
            // below run only in the handler.
            ADD_FAILURE() << c.member << " accepted " << c.value;
        } catch (const ReadError& e) {
            EXPECT_EQ(e.Path(), c.member);
            EXPECT_NE(std::string(e.what()).find(c.member), std::string::npos);
        }
    }
}

// The number rows sit on the edges of the types: 2147483647 is the largest int32 and 4294967295
// the largest uint32, so one more is refused, and 1e300 is beyond a float. 4.0 passes as a whole
// number while 4.5 does not. Numbers may come quoted, but booleans may not, and neither converts
// into the other.
INSTANTIATE_TEST_SUITE_P(
    Conversions, JsonMemberKinds,
    ::testing::Values(MemberCase{"Level", "42", true}, MemberCase{"Level", "\"42\"", true},
                      MemberCase{"Level", "\" -7 \"", true}, MemberCase{"Level", "4.0", true},
                      MemberCase{"Level", "4.5", false}, MemberCase{"Level", "2147483648", false},
                      MemberCase{"Level", "-2147483649", false}, MemberCase{"Level", "\"four\"", false},
                      MemberCase{"Level", "true", false}, MemberCase{"Level", "null", false},
                      MemberCase{"Level", "[1]", false}, MemberCase{"Amount", "4294967295", true},
                      MemberCase{"Amount", "4294967296", false}, MemberCase{"Amount", "-1", false},
                      MemberCase{"Rate", "1e3", true}, MemberCase{"Rate", "\"2.5\"", true},
                      MemberCase{"Rate", "1e300", false}, MemberCase{"Rate", "\"fast\"", false},
                      MemberCase{"Enabled", "false", true}, MemberCase{"Enabled", "1", false},
                      MemberCase{"Enabled", "\"true\"", false}, MemberCase{"Name", "\"x\"", true},
                      MemberCase{"Name", "12", false}, MemberCase{"Name", "{}", false},
                      MemberCase{"At", "\"2024-05-10T19:00:00Z\"", true}, MemberCase{"At", "\"2024-05-10\"", false},
                      MemberCase{"At", "0", false}, MemberCase{"At", "null", false},
                      MemberCase{"Role", "0", true}, MemberCase{"Role", "\"1\"", true},
                      MemberCase{"Role", "2", false}, MemberCase{"Role", "-1", false},
                      MemberCase{"Role", "\"Killer\"", false},  // names need the lenient reader
                      MemberCase{"Lines", "[]", true}, MemberCase{"Lines", "{}", false},
                      MemberCase{"Currencies", "[]", false}, MemberCase{"Main", "[]", false},
                      MemberCase{"Main", "\"x\"", false}));

TEST(JsonRead, ConvertedValues) {
    EXPECT_EQ(ReadMember("Level", "\"42\"").Level, 42);
    EXPECT_EQ(ReadMember("Amount", "4294967295").Amount, 4294967295u);
    EXPECT_FLOAT_EQ(ReadMember("Rate", "\"2.5\"").Rate, 2.5f);
    EXPECT_EQ(ReadMember("Role", "0").Role, PlayerRole::Killer);
}

// Paths join members with dots and put array positions, counted from 0, in brackets. A map key is
// written like a member name, as in "Currencies.PS".
TEST(JsonRead, NestedErrorsNameThePath) {
    try {
        Parse<Sample>(R"({"Lines": [{"Count": 1}, {"Count": "many"}]})");
        FAIL();
    } catch (const ReadError& e) {
        EXPECT_EQ(e.Path(), "Lines[1].Count");
    }
    try {
        Parse<Sample>(R"({"Currencies": {"GD": 5, "PS": -5}})");
        FAIL();
    } catch (const ReadError& e) {
        EXPECT_EQ(e.Path(), "Currencies.PS");
    }
    try {
        // When the document itself is an array, the path begins with the bracket and has no
        // leading dot.
        Parse<std::vector<Sample>>(R"([{}, {"Main": {"Count": null}}])");
        FAIL();
    } catch (const ReadError& e) {
        EXPECT_EQ(e.Path(), "[1].Main.Count");
    }
}

TEST(JsonRead, SyntaxErrorsAndWrongDocumentKinds) {
    for (const char* text : {"", "{", "{\"Level\": }", "[1, 2"}) {
        try {
            Parse<Sample>(text);
            ADD_FAILURE() << text;
        } catch (const ReadError& e) {
            EXPECT_EQ(e.Path(), "") << text;
        }
    }
    // Well-formed text of the wrong kind is refused too. An empty array can stand for an empty
    // map, but never for a record.
    EXPECT_THROW(Parse<Sample>("[]"), ReadError);
    EXPECT_THROW(Parse<std::vector<Sample>>("7"), ReadError);
}

TEST(JsonRead, AFailedReadLeavesTheTargetAsItWas) {
    Sample sample;
    sample.Level = 99;
    sample.Lines = {Line{"kept", 1}};
    // Role 9 is the only bad value. Level and Lines are valid, so a reader that stored members as
    // it went could have changed them before failing.
    const auto document = J(R"({"Level": 5, "Lines": [{"ItemId": "new"}], "Role": 9})");
    EXPECT_THROW(ReadJson(Reader(document), sample), ReadError);
    EXPECT_EQ(sample.Level, 99);
    ASSERT_EQ(sample.Lines.size(), 1u);
    EXPECT_EQ(sample.Lines[0].ItemId, "kept");
}

TEST(JsonRead, AnEmptyDocumentStandsForAnEmptyCollection) {
    // Keys without a value arrive as "{}", some title-data keys as "[]".
    EXPECT_TRUE(Parse<std::vector<Sample>>("{}").empty());
    EXPECT_TRUE(Parse<std::vector<Sample>>("[]").empty());
    EXPECT_TRUE((Parse<std::map<std::string, Sample>>("[]").empty()));
    // The exchange between "{}" and "[]" holds only while they are empty; with content, the kind
    // has to match.
    EXPECT_THROW(Parse<std::vector<Sample>>(R"({"a": 1})"), ReadError);
    EXPECT_THROW((Parse<std::map<std::string, Sample>>("[1]")), ReadError);
}

TEST(JsonRead, CaseInsensitiveNamesPreferAnExactMatch) {
    const ReadOptions options{.caseInsensitiveNames = true};
    EXPECT_EQ(Parse<Sample>(R"({"level": 3})", options).Level, 3);
    // The exact name wins even though the other spelling comes first in the text.
    EXPECT_EQ(Parse<Sample>(R"({"LEVEL": 3, "Level": 4})", options).Level, 4);
    // Without the option "level" is just an unknown member, so the default of 1 stays.
    EXPECT_EQ(Parse<Sample>(R"({"level": 3})").Level, 1);
}

TEST(JsonRead, LenientEnumsAndDates) {
    const ReadOptions lenient{.lenient = true};
    EXPECT_EQ(ReadMember("Role", "\"killer\"", lenient).Role, PlayerRole::Killer);
    EXPECT_EQ(ReadMember("Role", "\"SURVIVOR\"", lenient).Role, PlayerRole::Survivor);
    EXPECT_EQ(ReadMember("Role", "0", lenient).Role, PlayerRole::Killer);
    EXPECT_THROW(ReadMember("Role", "\"Mob\"", lenient), ReadError);
    // A space instead of T, no seconds and no offset are all accepted here, and the time is taken
    // as UTC.
    EXPECT_EQ(FormatIsoDateTime(ReadMember("At", "\"2024-05-10 04:00\"", lenient).At), "2024-05-10T04:00:00Z");
}

TEST(JsonWrite, MembersByNameWithUtcDatesAndShortFloats) {
    Sample sample;
    sample.Name = "名前";
    // Widened to double, 0.1f is about 0.10000000149, which would not equal the expected 0.1. The
    // writer has to use the short float form.
    sample.Rate = 0.1f;
    // Midnight on 1 March at +09:00 is 15:00 UTC on 29 February, and the fraction is cut to
    // milliseconds: .1234567 becomes .123.
    sample.At = ParseIsoDateTime("2024-03-01T00:00:00.1234567+09:00");
    sample.Role = PlayerRole::Killer;
    sample.Index = 3;
    sample.Lines = {Line{"a", 2}};
    // 3000000000 is above the int32 limit, so it survives only if written as unsigned.
    sample.Currencies = {{"GD", 3000000000u}};
    EXPECT_EQ(J(Dump(sample)), J(R"({
        "Name": "名前", "Level": 1, "Amount": 0, "Rate": 0.1, "Enabled": true,
        "At": "2024-02-29T15:00:00.123Z", "Role": 0, "EndAt": null, "Index": 3,
        "Lines": [{"ItemId": "a", "Count": 2}], "Currencies": {"GD": 3000000000},
        "Main": {"ItemId": "", "Count": 0}})"));
}

TEST(JsonWrite, EnumStyleNameWritesValueNamesAtEveryDepth) {
    std::vector<Sample> samples(2);
    samples[0].Role = PlayerRole::Killer;
    // The style is given once at the top and must carry down through the vector to the records
    // inside it.
    const auto written = J(Dump(samples, EnumStyle::Name));
    EXPECT_EQ(written[0]["Role"], "Killer");
    EXPECT_EQ(written[1]["Role"], "Survivor");
    EXPECT_EQ(J(Dump(samples))[0]["Role"], 0);
}

TEST(JsonWrite, UndefinedEnumValuesCannotBeNamed) {
    Sample sample;
    // An enum can hold a number without a name. Number style writes it as it is; name style has
    // nothing to write and throws.
    sample.Role = static_cast<PlayerRole>(7);
    EXPECT_EQ(J(Dump(sample))["Role"], 7);
    EXPECT_THROW(Dump(sample, EnumStyle::Name), std::out_of_range);
}

TEST(JsonWrite, BrokenUtf8IsReplacedNotFatal) {
    Sample sample;
    // The byte 0xff never occurs in valid UTF-8, and nlohmann's dump throws on such input unless
    // told to handle it otherwise.
    sample.Name = "bad\xff";
    EXPECT_NO_THROW(Dump(sample));
}

TEST(JsonRoundTrip, WrittenTextReadsBackTheSameRecord) {
    const auto text = R"({"Name": "n", "Level": -3, "Amount": 4000000000, "Rate": 12.75, "Enabled": false,
        "At": "2024-05-10T19:00:00.5Z", "Role": 0, "EndAt": "2024-06-01T00:00:00Z", "Index": 0,
        "Lines": [{"ItemId": "x", "Count": 1}, {"ItemId": "y", "Count": 2}],
        "Currencies": {"GD": 1, "TS": 2}, "Main": {"ItemId": "m", "Count": 9}})";
    // The fixture uses values that come back exactly: 12.75 has an exact binary form, and Index 0
    // must stay distinct from null.
    EXPECT_EQ(J(Dump(Parse<Sample>(text))), J(text));
}

TEST(JsonInterop, ReadsAndWritesValuesTheCallerHolds) {
    nlohmann::json args;
    args["QueueName"] = "q";
    Sample sample;
    sample.Role = PlayerRole::Killer;
    // Indexing with a new key adds a null entry to args, and Write fills it in place.
    Write(args["Player"], sample, EnumStyle::Name);
    EXPECT_EQ(args["Player"]["Role"], "Killer");
    EXPECT_EQ(Read<Sample>(J(R"({"Level": 4})")).Level, 4);
}

}  // namespace
}  // namespace Orvik::Json
