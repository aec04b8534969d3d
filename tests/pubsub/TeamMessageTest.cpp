/*
 * Checks the text form of team messages in both directions, without any service. Create wraps a
 * typed payload in an envelope whose Data is the payload's JSON as text, and TeamMessageParser
 * turns envelope text back into the payload type that Type names. The tests pin the exact written
 * form, then what reading tolerates, then what it refuses and with which error. Member order is
 * read through ordered_json, since the library's plain json type sorts its keys.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "src/data/Json.h"
#include "src/pubsub/TeamMessage.h"
#include "src/pubsub/TeamMessageParser.h"

namespace Orvik::Testing {
namespace {

using nlohmann::ordered_json;

std::string EnvelopeText(const TeamMessage& message) { return message.ToJsonText(); }

// Member names of a JSON object text, in their order.
std::vector<std::string> MemberNames(const std::string& text) {
    // Lists the top level only; a nested object counts as one name.
    std::vector<std::string> names;
    const auto object = ordered_json::parse(text);
    for (const auto& [name, value] : object.items()) names.push_back(name);
    return names;
}

TEST(TeamMessageTest, PayloadsAreWrittenWithTheirTypeFirstAndUnsetTextAsNull) {
    TeamMessageStartMatchMaking start;
    start.Leader = {"E1", "title_player_account"};
    start.TicketId = "T1";
    start.Queue = "Normal";
    TeamMessageNotifyReadyMatchMaking ready;
    ready.PlayerId = "P1";
    ready.Ready = true;
    TeamMessagePong pong;
    pong.Entity = {"E2", "title_player_account"};
    TeamMessageNotifyMatchMakingQueue queue;
    queue.QueueName = "Rank";

    struct Case {
        TeamMessage envelope;
        const char* type;
        const char* data;
    };
    // Data is compared as whole text, so member order, spacing and null all count. MemberChanged
    // is created with nothing set and must show PlayerId as null, neither left out nor written as
    // an empty string.
    const Case cases[] = {
        {TeamMessage::Create(TeamMessagePing{}), "Ping", R"({"MessageType":"Ping"})"},
        {TeamMessage::Create(TeamMessageMemberChanged{}), "MemberChanged", R"({"MessageType":"MemberChanged","PlayerId":null})"},
        {TeamMessage::Create(ready), "NotifyReadyMatchMaking", R"({"MessageType":"NotifyReadyMatchMaking","PlayerId":"P1","Ready":true})"},
        {TeamMessage::Create(start), "StartMatchMaking",
         R"({"MessageType":"StartMatchMaking","Leader":{"Id":"E1","Type":"title_player_account"},"TicketId":"T1","Queue":"Normal"})"},
        {TeamMessage::Create(queue), "NotifyMatchMakingQueue", R"({"MessageType":"NotifyMatchMakingQueue","QueueName":"Rank"})"},
        {TeamMessage::Create(pong), "Pong", R"({"MessageType":"Pong","Entity":{"Id":"E2","Type":"title_player_account"}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.envelope.Type, c.type);
        EXPECT_EQ(c.envelope.Data, c.data) << c.type;
        // The payload travels as a string inside the envelope, which names Type before Data.
        const auto text = EnvelopeText(c.envelope);
        EXPECT_EQ(MemberNames(text), (std::vector<std::string>{"Type", "Data"}));
        // Taking Data out as a string undoes the escaping, so it must equal the payload text
        // exactly.
        EXPECT_EQ(ordered_json::parse(text)["Data"].get<std::string>(), c.data);
        EXPECT_EQ(TeamMessageParser::Parse(text)->MessageType(), c.type);
    }
}

TEST(TeamMessageTest, ParsingReadsEachTypeAsItsPayloadIgnoringOrderAndUnknownMembers) {
    // Wraps a handwritten payload, which may have an order or members that Create would not write.
    auto parse = [](const std::string& type, const std::string& data) {
        return TeamMessageParser::Parse(EnvelopeText(TeamMessage{type, data}));
    };

    // Queue stands before Leader, Leader's own members are swapped, and Extra and More are
    // unknown. The cast gives null if the parser chose another type, hence the ASSERT before the
    // fields are read.
    auto start = std::dynamic_pointer_cast<TeamMessageStartMatchMaking>(parse(
        "StartMatchMaking", R"({"Queue":"Normal","Extra":[1,2],"TicketId":"T1","Leader":{"Type":"title_player_account","Id":"E1","More":0}})"));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->Leader.Id, "E1");
    EXPECT_EQ(start->Leader.Type, "title_player_account");
    EXPECT_EQ(start->TicketId, "T1");
    EXPECT_EQ(start->Queue, "Normal");

    // The written form reads back as what was written.
    TeamMessageStartMatchMaking original;
    original.Leader = {"E9", "title_player_account"};
    original.TicketId = "T9";
    original.Queue = "Rank";
    auto again = std::dynamic_pointer_cast<TeamMessageStartMatchMaking>(TeamMessageParser::Parse(EnvelopeText(TeamMessage::Create(original))));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Leader.Id, "E9");
    EXPECT_EQ(again->TicketId, "T9");
    EXPECT_EQ(again->Queue, "Rank");

    // The envelope's Type decides which payload is built; the differing MessageType inside the
    // payload has no effect.
    auto ready = std::dynamic_pointer_cast<TeamMessageNotifyReadyMatchMaking>(
        parse("NotifyReadyMatchMaking", R"({"MessageType":"Whatever","PlayerId":"P1","Ready":true})"));
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->PlayerId, "P1");
    EXPECT_TRUE(ready->Ready);
    // A null and an absent member are both accepted: PlayerId turns from null into an empty
    // string, and Ready, which is not there, is false. So an unset PlayerId written as null reads
    // back as empty.
    auto missing = std::dynamic_pointer_cast<TeamMessageNotifyReadyMatchMaking>(parse("NotifyReadyMatchMaking", R"({"PlayerId":null})"));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->Ready);
    EXPECT_EQ(missing->PlayerId, "");

    auto pong = std::dynamic_pointer_cast<TeamMessagePong>(parse("Pong", R"({"Entity":{"Id":"E2","Type":"t"}})"));
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->Entity.Id, "E2");
    // Here the envelope itself has Data before Type and a stray member, so its text is written by
    // hand.
    EXPECT_TRUE(std::dynamic_pointer_cast<TeamMessagePing>(
        TeamMessageParser::Parse(R"({"Data":"{}","Type":"Ping","Sender":"someone"})")));
    EXPECT_TRUE(std::dynamic_pointer_cast<TeamMessageMemberChanged>(parse("MemberChanged", "{}")));
    auto queue = std::dynamic_pointer_cast<TeamMessageNotifyMatchMakingQueue>(parse("NotifyMatchMakingQueue", R"({"QueueName":"Q"})"));
    ASSERT_TRUE(queue);
    EXPECT_EQ(queue->QueueName, "Q");
}

TEST(TeamMessageTest, ParsingRefusesUnknownTypesAndMalformedText) {
    struct Case {
        std::string text;
        const char* message;  // the whole error message, when it is ours
    };
    // Type names must match exactly: lower case or a trailing blank makes them unknown, and a
    // missing Type is reported as an empty name.
    const Case unknown[] = {
        {EnvelopeText(TeamMessage{"pong", "{}"}), "Unknown message type pong"},
        {EnvelopeText(TeamMessage{"Ping ", "{}"}), "Unknown message type Ping "},
        {R"({"Data":"{}"})", "Unknown message type "},
    };
    for (const auto& c : unknown) {
        try {
            TeamMessageParser::Parse(c.text);
            // Reached only when the parser accepted the text.
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The first two spoil the envelope, the next four the payload: broken JSON, an array for an
    // object, and members of the wrong type. The last is valid JSON, as leading blanks are
    // allowed, and fails by length alone: kMaxTextLength blanks plus two braces exceed the limit.
    const std::string malformed[] = {
        "not json",
        R"(["Ping"])",
        EnvelopeText(TeamMessage{"Ping", "{"}),
        EnvelopeText(TeamMessage{"Ping", "[]"}),
        EnvelopeText(TeamMessage{"NotifyReadyMatchMaking", R"({"Ready":"yes"})"}),
        EnvelopeText(TeamMessage{"Pong", R"({"Entity":"E2"})"}),
        EnvelopeText(TeamMessage{"Ping", std::string(TeamMessageParser::kMaxTextLength, ' ') + "{}"}),
    };
    // The text is cut to 80 characters to keep the overlong case from flooding a failure message.
    for (const auto& text : malformed) EXPECT_THROW(TeamMessageParser::Parse(text), Json::ReadError) << text.substr(0, 80);
}

}  // namespace
}  // namespace Orvik::Testing
