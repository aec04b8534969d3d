/*
 * Covers the JSON object that carries a player's attributes and the players built from ticket and
 * match records. Writing is compared as exact text, while reading has one table of accepted forms
 * and one of refused ones. The last test joins the two: id, name and role come from the
 * attributes, and the team comes from the match record beside them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "src/matchmaking/MatchMakingPlayer.h"
#include "src/matchmaking/MatchMakingPlayerAttributes.h"
#include "src/settings/AppSetting.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::MatchMaking {
namespace {

using AttributesTest = Orvik::Testing::EngineFixture;

TEST_F(AttributesTest, TheObjectIsWrittenInItsMemberOrder) {
    struct Case {
        bool isKiller;
        std::int32_t rank;
        std::string name;
        std::string written;
    };
    // Only the role the player has is written, with the value 1; the other is left out and not set
    // to 0.
    for (const auto& c : std::vector<Case>{
             {true, 6, "Kai", R"({"PlayFabId":"P1","Role":{"Killer":1},"DisplayName":"Kai","Rank":6})"},
             {false, 0, "", R"({"PlayFabId":"P1","Role":{"Survivor":1},"DisplayName":"","Rank":0})"},
         }) {
        MatchMakingPlayerAttributes attributes;
        attributes.BackendId = "P1";
        attributes.IsKiller = c.isKiller;
        attributes.DisplayName = c.name;
        attributes.Rank = c.rank;
        // Compared as text, so the order of the keys counts. The default nlohmann object sorts its
        // keys and would put DisplayName first.
        EXPECT_EQ(attributes.ToRequestObject(), c.written);
    }
}

TEST_F(AttributesTest, ReadsBackWhatTheServiceAnswers) {
    const std::string defaultName = AppSetting::DefaultPlayerName();
    // With an empty default, the cases below could not tell the fallback from an empty name that
    // was simply kept.
    ASSERT_FALSE(defaultName.empty());
    struct Case {
        const char* object;
        std::string name;
        bool isKiller;
        std::int32_t rank;
    };
    for (const auto& c : std::vector<Case>{
             {R"({"PlayFabId":"P1","Role":{"Killer":1},"DisplayName":"Kai","Rank":3})", "Kai", true, 3},
             {R"({"PlayFabId":"P1","Role":{"Killer":0},"DisplayName":"Kai","Rank":0})", "Kai", true, 0},
             {R"({"PlayFabId":"P1","Role":{"Survivor":1},"DisplayName":"","Rank":1})", defaultName, false, 1},
             {R"({"PlayFabId":"P1","Role":{},"DisplayName":null,"Rank":"5"})", defaultName, false, 5},
         }) {
        // The presence of the Killer key decides the role, not its value: {"Killer":0} still reads
        // as killer, and an empty Role as survivor. An empty or null name becomes the default
        // name, and a rank sent as the text "5" is read as 5.
        auto attributes = MatchMakingPlayerAttributes::FromRequestObject(c.object);
        EXPECT_EQ(attributes.BackendId, "P1") << c.object;
        EXPECT_EQ(attributes.DisplayName, c.name) << c.object;
        EXPECT_EQ(attributes.IsKiller, c.isKiller) << c.object;
        EXPECT_EQ(attributes.Rank, c.rank) << c.object;
    }
}

TEST_F(AttributesTest, MalformedObjectsAreRefused) {
    // The first four objects each lack one required field, so a missing DisplayName is refused
    // although a null one is accepted. Next come a Role that is no object and ranks that are no
    // 32-bit whole number: 4294967296 is 2^32 and would turn into 0 if it were cut to 32 bits. The
    // last two are an array and text that breaks off.
    for (const char* object : {
             R"({"Role":{"Killer":1},"DisplayName":"Kai","Rank":3})",
             R"({"PlayFabId":"P1","DisplayName":"Kai","Rank":3})",
             R"({"PlayFabId":"P1","Role":{"Killer":1},"Rank":3})",
             R"({"PlayFabId":"P1","Role":{"Killer":1},"DisplayName":"Kai"})",
             R"({"PlayFabId":"P1","Role":"Killer","DisplayName":"Kai","Rank":3})",
             R"({"PlayFabId":"P1","Role":{"Killer":1},"DisplayName":"Kai","Rank":"high"})",
             R"({"PlayFabId":"P1","Role":{"Killer":1},"DisplayName":"Kai","Rank":1.5})",
             R"({"PlayFabId":"P1","Role":{"Killer":1},"DisplayName":"Kai","Rank":4294967296})",
             R"(["PlayFabId"])",
             R"({"PlayFabId":)",
         }) {
        // The exceptions of nlohmann do not derive from std::runtime_error, so a parse error has
        // to be converted to pass here.
        EXPECT_THROW(MatchMakingPlayerAttributes::FromRequestObject(object), std::runtime_error) << object;
    }
}

TEST_F(AttributesTest, PlayersTakeRoleAndTeamFromAMatchOnly) {
    const std::string killer = R"({"PlayFabId":"P1","Role":{"Killer":1},"DisplayName":"Kai","Rank":3})";
    const std::string survivor = R"({"PlayFabId":"P2","Role":{"Survivor":1},"DisplayName":"Sam","Rank":3})";
    Platform::Backend::MatchmakingPlayer ticketMember{Platform::Backend::MatchmakingPlayerAttributes{survivor, std::nullopt},
                                                      {"E2", "title_player_account"}};
    // The attributes say Survivor on purpose: the Killer found below can then only be the player's
    // default and not a value that was read.
    MatchMakingPlayer fromTicket(ticketMember);
    EXPECT_EQ(fromTicket.BackendId(), "P2");
    EXPECT_EQ(fromTicket.Name, "Sam");
    EXPECT_EQ(fromTicket.Role, MatchMakingPlayer::PlayerRole::Killer) << "a ticket record carries no role";
    EXPECT_FALSE(fromTicket.TeamId.has_value());

    Platform::Backend::MatchmakingPlayerWithTeamAssignment matchMember{
        Platform::Backend::MatchmakingPlayerAttributes{survivor, std::nullopt}, {"E2", "title_player_account"}, "blue"};
    MatchMakingPlayer fromMatch(matchMember);
    EXPECT_EQ(fromMatch.Role, MatchMakingPlayer::PlayerRole::Survivor);
    EXPECT_EQ(fromMatch.TeamId, "blue");
    EXPECT_EQ(fromMatch.ToString(), "E2: title_player_account Name: Sam Role: Survivor Team: blue");
    matchMember.Attributes->DataObject = killer;
    // Only the attributes in the record changed, so this shows that an update reads the role again
    // for an existing player.
    fromMatch.Update(matchMember);
    EXPECT_EQ(fromMatch.Role, MatchMakingPlayer::PlayerRole::Killer);

    Platform::Backend::MatchmakingPlayer bare{std::nullopt, {"E3", "title_player_account"}};
    // The braces are needed: with parentheses the statement would declare a new variable named
    // bare instead of building a player from it.
    EXPECT_THROW(MatchMakingPlayer{bare}, std::runtime_error);
}

}  // namespace
}  // namespace Orvik::MatchMaking
