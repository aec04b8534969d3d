/*
 * Hands ticket and match records directly to a MatchMakingSession and checks the players, state
 * and ids it takes from them, with no matchmaker and no requests involved. The helpers build
 * members whose entity id is "E" + id, so they fit the session's own player. Both kinds of record
 * find players by entity id; a ticket record also moves the state, and a match record brings
 * roles, teams and the room id.
 */
#include <gtest/gtest.h>

#include "src/matchmaking/MatchMakingSession.h"
#include "tests/matchmaking/MatchMakingFixture.h"

namespace Orvik::MatchMaking::Testing {
namespace {

namespace Backend = Platform::Backend;

// The parts are joined without escaping, so id and name must not contain quotes or backslashes.
// ("P1", "Kai", true) gives {"PlayFabId":"P1","Role":{"Killer":1},"DisplayName":"Kai","Rank":0}.
std::string Attributes(const std::string& id, const std::string& name, bool killer) {
    return R"({"PlayFabId":")" + id + R"(","Role":{")" + (killer ? "Killer" : "Survivor") + R"(":1},"DisplayName":")" + name +
           R"(","Rank":0})";
}

Backend::MatchmakingPlayer TicketMember(const std::string& id, const std::string& name) {
    // The role passed here has no effect, because a player built from a ticket record does not
    // take one from it.
    return {Backend::MatchmakingPlayerAttributes{Attributes(id, name, false), std::nullopt}, {"E" + id, "title_player_account"}};
}

Backend::MatchmakingPlayerWithTeamAssignment MatchMember(const std::string& id, const std::string& name, bool killer,
                                                          const std::string& team) {
    return {Backend::MatchmakingPlayerAttributes{Attributes(id, name, killer), std::nullopt},
            {"E" + id, "title_player_account"},
            team};
}

class MatchMakingSessionTest : public MatchMakingFixture {};

TEST_F(MatchMakingSessionTest, TicketRecordsSetPlayersAndStateUntilMatched) {
    MatchMakingSession session(Player("P1", "Kai"), queue, true);
    EXPECT_EQ(session.CurrentState(), MatchMakingSession::State::None);
    EXPECT_EQ(session.QueueName(), "NormalMatch");

    Backend::GetMatchmakingTicketResult ticket;
    ticket.Status = "WaitingForMatch";
    // Three members but two entities: P2 appears twice under different names.
    ticket.Members = {TicketMember("P1", "Kai"), TicketMember("P2", "Sam"), TicketMember("P2", "Sammy")};
    session.Update(ticket);
    ASSERT_EQ(session.Players().size(), 2u);
    EXPECT_EQ(session.FindPlayer("EP2")->Name, "Sammy") << "a repeated entity updates the player it already has";
    EXPECT_EQ(session.Me()->BackendId(), "P1");
    EXPECT_EQ(session.CurrentState(), MatchMakingSession::State::WaitingForMatch);

    // The order matters, since one session takes all of these and Matched has to come last. Status
    // names are matched with their exact case, so "waitingformatch" gives None just like the
    // unknown "Lost". Canceled is not final for the session: the Matched record after it still
    // applies.
    for (const auto& [status, state] : std::vector<std::pair<std::string, MatchMakingSession::State>>{
             {"WaitingForPlayers", MatchMakingSession::State::WaitingForPlayers},
             {"WaitingForServer", MatchMakingSession::State::WaitingForServer},
             {"waitingformatch", MatchMakingSession::State::None},
             {"Lost", MatchMakingSession::State::None},
             {"Canceled", MatchMakingSession::State::Canceled},
             {"Matched", MatchMakingSession::State::Matched},
         }) {
        ticket.Status = status;
        session.Update(ticket);
        EXPECT_EQ(session.CurrentState(), state) << status;
    }

    // Matched is final: later records change nothing.
    ticket.Status = "Canceled";
    // A new member makes it visible if the record were applied: P9 would appear as a third player
    // or as the only one.
    ticket.Members = {TicketMember("P9", "Other")};
    session.Update(ticket);
    EXPECT_TRUE(session.IsMatched());
    EXPECT_EQ(session.Players().size(), 2u);
}

TEST_F(MatchMakingSessionTest, AMatchRecordSetsTheRoomRolesAndTeams) {
    MatchMakingSession session(Player("P2", "Sam"), queue, false);
    // The session's own player P2 is second in the record, so Me has to be found by entity id and
    // not by position.
    Backend::GetMatchResult match{"match-1", {MatchMember("P1", "Kai", true, "red"), MatchMember("P2", "Sam", false, "blue")}};
    session.Update(match);
    EXPECT_EQ(session.MatchId(), "match-1");
    EXPECT_EQ(session.RoomId(), "match-1");
    ASSERT_EQ(session.Players().size(), 2u);
    EXPECT_EQ(session.Players()[0]->Role, MatchMakingPlayer::PlayerRole::Killer);
    EXPECT_EQ(session.Me()->Role, MatchMakingPlayer::PlayerRole::Survivor);
    EXPECT_EQ(session.Me()->TeamId, "blue");
}

TEST_F(MatchMakingSessionTest, PlayersAreKeptByEntityIdAndMeMustBeAmongThem) {
    using Role = MatchMakingPlayer::PlayerRole;
    auto first = std::make_shared<MatchMakingPlayer>(Backend::EntityKey{"EP1", "title_player_account"}, "P1", Role::Killer);
    auto again = std::make_shared<MatchMakingPlayer>(Backend::EntityKey{"EP1", "title_player_account"}, "P1", Role::Survivor);
    auto other = std::make_shared<MatchMakingPlayer>(Backend::EntityKey{"EP3", "title_player_account"}, "P3", Role::Survivor);
    // The list first, other, again ends as again, other: EP1 keeps its place at index 0 but gets
    // the later object.
    MatchMakingSession session(Player("P2", "Sam"), queue, false, {first, other, again});
    ASSERT_EQ(session.Players().size(), 2u);
    EXPECT_EQ(session.Players()[0], again) << "the later player replaces the earlier one in its place";
    // P2 owns this session but is not in the list. Me then throws instead of answering null, so
    // the own player has to be present before it is called.
    EXPECT_THROW(session.Me(), std::out_of_range);
    // The id is kept as text, leading zeros included, and setting it does not move the state.
    session.SetMatchId("00042");
    EXPECT_EQ(session.RoomId(), "00042");
    EXPECT_EQ(session.CurrentState(), MatchMakingSession::State::None);
}

}  // namespace
}  // namespace Orvik::MatchMaking::Testing
