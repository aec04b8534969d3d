/*
 * Drives the matchmaking operations from ticket to match and on to the match's realtime room,
 * calling the service in process and moving time only with Advance. Players are made with an
 * account and a name first, then queue with Create and, for teams, Join; the results are read back
 * through Ticket, Status, Waiting, Match and Lineup. Refusals are checked by error name on the raw
 * answers, while the reading helpers expect status 200. Tickets age on the fixture's clock, so the
 * order of creations and advances decides which match forms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/services/backend/BackendFixture.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

struct Player {
    Login login;
    std::string entityId;
    std::string name;
};

// Players of the shipped queues. Matchmaking calls go in process, so the matcher's once-a-second
// pass runs before each call as soon as the test's clock has moved.
class MatchmakingTest : public BackendFixture {
protected:
    // The display name is set before any ticket exists, because later checks compare a match's
    // DisplayName with it. The entity id comes from GetAccountInfo, since tickets and groups name
    // players by that id and not by the login's player id.
    Player NewPlayer(const std::string& customId) {
        Player player;
        player.login = LoginWithCustomId(customId);
        player.name = "P" + customId;
        EXPECT_EQ(CallAs(player.login, "UpdateUserTitleDisplayName", {{"DisplayName", player.name}}).status, 200);
        auto info = CallAs(player.login, "GetAccountInfo");
        player.entityId = info.Data()["AccountInfo"]["TitleInfo"]["TitlePlayerAccount"]["Id"];
        return player;
    }

    // Matchmaking and group calls identify the caller by the entity token in the header; CallAs is
    // used for the others. A response body that is not JSON makes the parse throw and fails the
    // test.
    Answer Mm(const Player& player, const std::string& operation, const json& body) {
        Http::HttpRequest request;
        request.method = "POST";
        request.target = "/api/" + operation;
        request.headers = {{"X-EntityToken", player.login.entityToken}};
        request.body = body.dump();
        auto response = Service().Handle(request);
        return {response.status, json::parse(response.body)};
    }

    static json Key(const Player& player) { return {{"Id", player.entityId}, {"Type", "title_player_account"}}; }
    // The id and name are wrong on purpose, so a match that shows the account's own values proves
    // that the service replaced them. The role is an object with one key, such as {"Killer": 1}.
    static json Attributes(bool killer, int rank = 0) {
        return {{"PlayFabId", "0000000000000000"},
                {"Role", {{killer ? "Killer" : "Survivor", 1}}},
                {"DisplayName", "forged"},
                {"Rank", rank}};
    }
    static json TicketPlayer(const Player& player, const json& attributes) {
        return {{"Entity", Key(player)}, {"Attributes", {{"DataObject", attributes}}}};
    }
    static json CreateBody(const Player& player, const std::string& queue, bool killer,
                           const std::vector<Player>& members = {}, int giveUp = 60) {
        json body = {{"Creator", TicketPlayer(player, Attributes(killer))},
                     {"GiveUpAfterSeconds", giveUp},
                     {"QueueName", queue}};
        if (!members.empty()) {
            // Indexing the absent key creates a null, which the first push_back turns into an
            // array. With no members the key stays out of the request altogether.
            for (const auto& member : members) body["MembersToMatchWith"].push_back(Key(member));
        }
        return body;
    }

    // A refused creation is recorded as a failure and gives an empty id, so the test goes on to
    // its later checks. Tests that expect a refusal send CreateBody through Mm instead.
    std::string Create(const Player& player, const std::string& queue, bool killer,
                       const std::vector<Player>& members = {}, int giveUp = 60) {
        auto answer = Mm(player, "CreateMatchmakingTicket", CreateBody(player, queue, killer, members, giveUp));
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        return answer.status == 200 ? answer.Data()["TicketId"].get<std::string>() : std::string();
    }
    Answer Join(const Player& player, const std::string& queue, const std::string& ticketId, bool killer = false) {
        return Mm(player, "JoinMatchmakingTicket",
                  {{"Member", TicketPlayer(player, Attributes(killer))}, {"QueueName", queue}, {"TicketId", ticketId}});
    }
    // Gives the raw answer, for tests that expect an error. Ticket builds on it when the read must
    // succeed.
    Answer Read(const Player& player, const std::string& queue, const std::string& ticketId) {
        return Mm(player, "GetMatchmakingTicket", {{"EscapeObject", false}, {"QueueName", queue}, {"TicketId", ticketId}});
    }
    json Ticket(const Player& player, const std::string& queue, const std::string& ticketId) {
        auto answer = Read(player, queue, ticketId);
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        // The fallback is an empty object and not null, because Status calls value() on the result
        // and that throws on anything but an object.
        return answer.status == 200 ? answer.Data() : json::object();
    }
    std::string Status(const Player& player, const std::string& queue, const std::string& ticketId) {
        return Ticket(player, queue, ticketId).value("Status", "");
    }
    Answer Match(const Player& player, const std::string& queue, const std::string& matchId, bool attributes = true) {
        return Mm(player, "GetMatch", {{"EscapeObject", false},
                                       {"MatchId", matchId},
                                       {"QueueName", queue},
                                       {"ReturnMemberAttributes", attributes}});
    }
    // An empty list also comes back when the call fails, but the expectation above has recorded
    // that failure by then.
    std::vector<std::string> Waiting(const Player& player, const std::string& queue) {
        auto answer = Mm(player, "ListMatchmakingTicketsForPlayer", {{"Entity", Key(player)}, {"QueueName", queue}});
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        return answer.status == 200 ? answer.Data()["TicketIds"].get<std::vector<std::string>>() : std::vector<std::string>{};
    }
    // Entity ids of the match's members, in order, with their teams.
    std::vector<std::pair<std::string, std::string>> Lineup(const Player& reader, const std::string& queue,
                                                            const std::string& matchId) {
        std::vector<std::pair<std::string, std::string>> lineup;
        auto answer = Match(reader, queue, matchId, false);
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        if (answer.status != 200) return lineup;
        // The order of the answer is kept, since tests rely on the killer standing first and the
        // survivors following in queue order.
        for (const auto& member : answer.Data()["Members"]) lineup.emplace_back(member["Entity"]["Id"], member["TeamId"]);
        return lineup;
    }

    std::vector<Player> Players(const std::string& prefix, int count) {
        std::vector<Player> players;
        for (int i = 0; i < count; ++i) players.push_back(NewPlayer(prefix + std::to_string(i)));
        return players;
    }

    // A team as the teams feature makes one: a group whose admin role is "leader", held by its
    // creator, who invited the others.
    std::string Team(const Player& leader, const std::vector<Player>& members, const std::string& name) {
        // The steps depend on each other: the role must exist before the leader can hold it, and
        // the leader holds it before it becomes the admin role. Switching the admin role earlier
        // would leave it without a holder. The invitations come last, sent by a leader who already
        // has the final role.
        auto group = Group(leader, name);
        EXPECT_EQ(Mm(leader, "CreateRole", {{"Group", group}, {"RoleId", "leader"}, {"RoleName", "leader"}}).status, 200);
        EXPECT_EQ(Mm(leader, "AddMembers", {{"Group", group}, {"Members", {Key(leader)}}, {"RoleId", "leader"}}).status, 200);
        EXPECT_EQ(Mm(leader, "UpdateGroup", {{"Group", group}, {"AdminRoleId", "leader"}}).status, 200);
        Invite(leader, group, members);
        return group["Id"];
    }
    json Group(const Player& owner, const std::string& name) {
        auto created = Mm(owner, "CreateGroup", {{"GroupName", name}});
        EXPECT_EQ(created.status, 200) << created.body.dump();
        return created.Data()["Group"];
    }
    void Invite(const Player& admin, const json& group, const std::vector<Player>& members) {
        for (const auto& member : members) {
            // Inviter and invitee become friends before the invitation goes out, and the invitee
            // accepts with its own token, so membership comes from both sides.
            MakeFriends(admin.login.playerId, member.login.playerId);
            EXPECT_EQ(Mm(admin, "InviteToGroup", {{"Group", group}, {"Entity", Key(member)}}).status, 200);
            EXPECT_EQ(Mm(member, "AcceptGroupInvitation", {{"Group", group}}).status, 200);
        }
    }
};

// Four single survivors stay one user short of the queue's 5; the killer's ticket completes the
// match without any advance of the clock.
TEST_F(MatchmakingTest, AKillerAndFourSurvivorsMakeOneNormalMatch) {
    auto killer = NewPlayer("killer");
    auto survivors = Players("s", 4);
    auto stranger = NewPlayer("stranger");
    std::vector<std::string> tickets;
    for (const auto& survivor : survivors) tickets.push_back(Create(survivor, "NormalMatch", false));
    EXPECT_EQ(Status(survivors[0], "NormalMatch", tickets[0]), "WaitingForMatch");
    auto killerTicket = Create(killer, "NormalMatch", true);

    auto read = Ticket(killer, "NormalMatch", killerTicket);
    ASSERT_EQ(read["Status"], "Matched");
    std::string matchId = read["MatchId"];
    // Every survivor's own ticket must carry the match id that the killer's ticket shows, which
    // proves one shared match and not several.
    for (std::size_t i = 0; i < survivors.size(); ++i) {
        EXPECT_EQ(Ticket(survivors[i], "NormalMatch", tickets[i])["MatchId"], matchId);
    }

    auto match = Match(survivors[2], "NormalMatch", matchId);
    ASSERT_EQ(match.status, 200) << match.body.dump();
    const auto& members = match.Data()["Members"];
    ASSERT_EQ(members.size(), 5u);
    EXPECT_EQ(members[0]["Entity"]["Id"], killer.entityId);
    EXPECT_EQ(members[0]["TeamId"], "killer");
    // What each member sent as its id and name is replaced by its account's.
    EXPECT_EQ(members[0]["Attributes"]["DataObject"],
              json({{"PlayFabId", killer.login.playerId}, {"Role", {{"Killer", 1}}}, {"DisplayName", killer.name}, {"Rank", 0}}));
    // The killer takes index 0, so the member at i is the survivor who queued as number i - 1:
    // members[1] is survivors[0], and members[4] is survivors[3].
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(members[i]["Entity"]["Id"], survivors[i - 1].entityId);
        EXPECT_EQ(members[i]["TeamId"], "survivors");
        EXPECT_EQ(members[i]["Attributes"]["DataObject"]["PlayFabId"], survivors[i - 1].login.playerId);
        EXPECT_EQ(members[i]["Attributes"]["DataObject"]["DisplayName"], survivors[i - 1].name);
    }

    // Without ReturnMemberAttributes the key is left out of each member, not sent as null.
    auto bare = Match(killer, "NormalMatch", matchId, false);
    EXPECT_FALSE(bare.Data()["Members"][0].contains("Attributes"));
    // With EscapeObject the attributes arrive as a JSON string under EscapedDataObject, so they
    // need a second parse before a field can be read.
    auto escaped = Mm(killer, "GetMatch", {{"EscapeObject", true}, {"MatchId", matchId}, {"QueueName", "NormalMatch"},
                                           {"ReturnMemberAttributes", true}});
    EXPECT_EQ(json::parse(escaped.Data()["Members"][0]["Attributes"]["EscapedDataObject"].get<std::string>())["PlayFabId"],
              killer.login.playerId);

    EXPECT_EQ(Match(stranger, "NormalMatch", matchId).ErrorName(), "MatchmakingNotAuthorized");
    // A match is found only under its own queue: even its killer gets "not found" when naming
    // another one.
    EXPECT_EQ(Match(killer, "RankMatch", matchId).ErrorName(), "MatchmakingMatchNotFound");
    // A matched ticket no longer counts as waiting, so the list for this queue is empty.
    EXPECT_TRUE(Waiting(killer, "NormalMatch").empty());
}

// One waiting ticket is read by its creator and then tried by a stranger through each operation.
// The last check shows that none of the refused calls changed it.
TEST_F(MatchmakingTest, ATicketAnswersOnlyItsPlayers) {
    auto creator = NewPlayer("creator");
    auto stranger = NewPlayer("stranger");
    auto id = Create(creator, "NormalMatch", false);
    auto ticket = Ticket(creator, "NormalMatch", id);
    EXPECT_EQ(ticket["TicketId"], id);
    EXPECT_EQ(ticket["QueueName"], "NormalMatch");
    EXPECT_EQ(ticket["Status"], "WaitingForMatch");
    EXPECT_EQ(ticket["Creator"], Key(creator));
    EXPECT_EQ(ticket["GiveUpAfterSeconds"], 60);
    // Nothing has advanced the clock yet, so the ticket bears the exact start time of the
    // fixture's clock.
    EXPECT_EQ(ticket["Created"], "2026-01-01T00:00:00.000Z");
    // Fields that do not apply yet are absent: there is no match, and no other members were asked
    // for.
    EXPECT_FALSE(ticket.contains("MatchId"));
    EXPECT_FALSE(ticket.contains("MembersToMatchWith"));
    EXPECT_EQ(ticket["Members"][0]["Attributes"]["DataObject"]["PlayFabId"], creator.login.playerId);
    EXPECT_EQ(Waiting(creator, "NormalMatch"), std::vector<std::string>{id});
    EXPECT_TRUE(Waiting(creator, "RankMatch").empty());

    EXPECT_EQ(Read(stranger, "NormalMatch", id).ErrorName(), "MatchmakingNotAuthorized");
    EXPECT_EQ(Mm(stranger, "CancelMatchmakingTicket", {{"QueueName", "NormalMatch"}, {"TicketId", id}}).ErrorName(),
              "MatchmakingNotAuthorized");
    EXPECT_EQ(Join(stranger, "NormalMatch", id).ErrorName(), "MatchmakingNotAuthorized");
    EXPECT_EQ(Mm(stranger, "ListMatchmakingTicketsForPlayer", {{"Entity", Key(creator)}, {"QueueName", "NormalMatch"}})
                  .ErrorName(),
              "MatchmakingNotAuthorized");
    // The creator may read the ticket, so the error here comes from the queue name alone. A ticket
    // under the wrong queue is reported like an unknown id, while an unknown queue has an error of
    // its own.
    EXPECT_EQ(Read(creator, "RankMatch", id).ErrorName(), "MatchmakingTicketNotFound");
    EXPECT_EQ(Read(creator, "NormalMatch", "00000000-0000-4000-8000-000000000000").ErrorName(),
              "MatchmakingTicketNotFound");
    EXPECT_EQ(Read(creator, "NoSuchQueue", id).ErrorName(), "MatchmakingQueueNotFound");
    EXPECT_EQ(Status(creator, "NormalMatch", id), "WaitingForMatch");
}

// One way to spoil a creation request. The change edits a valid body in place and gets a second
// real player, for cases that need someone else's id.
struct CreateRefusal {
    const char* name;
    std::function<void(json& body, const Player& other)> change;
    const char* error;
};

std::ostream& operator<<(std::ostream& out, const CreateRefusal& c) { return out << c.name; }

class CreateRefusalTest : public MatchmakingTest, public ::testing::WithParamInterface<CreateRefusal> {};

// The body is valid before the change, so the change alone causes the refusal. Both players' lists
// are read afterwards, because a ticket could otherwise have been left for either of them.
TEST_P(CreateRefusalTest, RefusesAndQueuesNothing) {
    auto creator = NewPlayer("creator");
    auto other = NewPlayer("other");
    auto body = CreateBody(creator, "NormalMatch", false);
    GetParam().change(body, other);
    auto answer = Mm(creator, "CreateMatchmakingTicket", body);
    EXPECT_EQ(answer.ErrorName(), GetParam().error) << answer.body.dump();
    EXPECT_TRUE(Waiting(creator, "NormalMatch").empty());
    EXPECT_TRUE(Waiting(other, "NormalMatch").empty());
}

// Returns a reference into the request, so an assignment through it changes the body that is sent.
json& Data(json& body) { return body["Creator"]["Attributes"]["DataObject"]; }

// The numeric cases sit just outside their limits: a give-up time of 0 or 3601 s, one past the
// hour, and a rank of -1 or 7. The padding alone has 1024 characters, so the attributes around it
// push the total over 1 KiB. A role must be exactly one known key with the value 1, which is why
// 2, both roles and plain text are all refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateRefusalTest,
    ::testing::Values(
        CreateRefusal{"AnothersEntity", [](json& b, const Player& o) { b["Creator"]["Entity"]["Id"] = o.entityId; },
                      "MatchmakingNotAuthorized"},
        CreateRefusal{"GroupEntity", [](json& b, const Player&) { b["Creator"]["Entity"]["Type"] = "group"; },
                      "MatchmakingNotAuthorized"},
        CreateRefusal{"UnknownQueue", [](json& b, const Player&) { b["QueueName"] = "Arena"; }, "MatchmakingQueueNotFound"},
        CreateRefusal{"RoleTwo", [](json& b, const Player&) { Data(b)["Role"] = {{"Killer", 2}}; }, "InvalidParams"},
        CreateRefusal{"BothRoles", [](json& b, const Player&) { Data(b)["Role"] = {{"Killer", 1}, {"Survivor", 1}}; },
                      "InvalidParams"},
        CreateRefusal{"OtherRole", [](json& b, const Player&) { Data(b)["Role"] = {{"Spectator", 1}}; }, "InvalidParams"},
        CreateRefusal{"RoleText", [](json& b, const Player&) { Data(b)["Role"] = "Killer"; }, "InvalidParams"},
        CreateRefusal{"RankSeven", [](json& b, const Player&) { Data(b)["Rank"] = 7; }, "InvalidParams"},
        CreateRefusal{"RankNegative", [](json& b, const Player&) { Data(b)["Rank"] = -1; }, "InvalidParams"},
        CreateRefusal{"RankText", [](json& b, const Player&) { Data(b)["Rank"] = "3"; }, "InvalidParams"},
        CreateRefusal{"AttributesOver1KiB", [](json& b, const Player&) { Data(b)["Padding"] = std::string(1024, 'x'); },
                      "InvalidParams"},
        CreateRefusal{"NoAttributes", [](json& b, const Player&) { b["Creator"].erase("Attributes"); }, "InvalidParams"},
        CreateRefusal{"GiveUpZero", [](json& b, const Player&) { b["GiveUpAfterSeconds"] = 0; }, "InvalidParams"},
        CreateRefusal{"GiveUpOverAnHour", [](json& b, const Player&) { b["GiveUpAfterSeconds"] = 3601; }, "InvalidParams"},
        CreateRefusal{"TooManyMembers",
                      [](json& b, const Player& o) {
                          // NormalMatch teams hold 4: the creator and 3 others.
                          for (int i = 0; i < 4; ++i) b["MembersToMatchWith"].push_back({{"Id", o.entityId}, {"Type", "title_player_account"}});
                      },
                      "InvalidParams"},
        CreateRefusal{"MemberTwice",
                      [](json& b, const Player& o) {
                          // Two equal objects in braces become a JSON array, since neither is a
                          // pair that starts with a string.
                          json key = {{"Id", o.entityId}, {"Type", "title_player_account"}};
                          b["MembersToMatchWith"] = {key, key};
                      },
                      "InvalidParams"},
        CreateRefusal{"CreatorAsMember",
                      [](json& b, const Player&) { b["MembersToMatchWith"] = {b["Creator"]["Entity"]}; },
                      "InvalidParams"},
        CreateRefusal{"UnknownMember",
                      [](json& b, const Player&) {
                          // This id belongs to no player, so the error is about the player and not
                          // about team leadership.
                          b["MembersToMatchWith"] = {{{"Id", "0123456789ABCDEF"}, {"Type", "title_player_account"}}};
                      },
                      "PlayerNotFound"},
        CreateRefusal{"MemberNotInATeam",
                      [](json& b, const Player& o) {
                          // The other player does exist here but shares no team with the creator,
                          // so the request fails on leadership.
                          b["MembersToMatchWith"] = {{{"Id", o.entityId}, {"Type", "title_player_account"}}};
                      },
                      "MatchmakingNotTeamLeader"}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one team of three through joining, being passed over for a match it does not fit, and
// then being matched whole. The order of the creations matters, because older tickets are placed
// first.
TEST_F(MatchmakingTest, ATeamTicketWaitsForItsMembersAndIsNeverSplit) {
    auto leader = NewPlayer("leader");
    auto members = Players("m", 2);
    auto stranger = NewPlayer("stranger");
    // Two survivors queued before the team: older than it, they go first.
    auto solo = Players("solo", 3);
    Create(solo[0], "NormalMatch", false);
    Create(solo[1], "NormalMatch", false);
    Team(leader, members, "TEAM_1");
    auto team = Create(leader, "NormalMatch", false, members);
    auto ticket = Ticket(leader, "NormalMatch", team);
    // The ticket cannot be matched until each listed member has joined; only then does it change
    // to WaitingForMatch.
    EXPECT_EQ(ticket["Status"], "WaitingForPlayers");
    EXPECT_EQ(ticket["MembersToMatchWith"], json::array({Key(members[0]), Key(members[1])}));

    EXPECT_EQ(Join(stranger, "NormalMatch", team).ErrorName(), "MatchmakingNotAuthorized");
    // The leader queued as a survivor, so a member who joins with the killer's role is refused,
    // although the member is on the list.
    EXPECT_EQ(Join(members[0], "NormalMatch", team, true).ErrorName(), "InvalidParams");
    EXPECT_EQ(Read(members[0], "NormalMatch", team).ErrorName(), "MatchmakingNotAuthorized");  // not joined yet
    // This ticket in another queue is here to be replaced: joining the team's ticket must cancel
    // it, just as creating a new one would.
    auto own = Create(members[0], "RankMatch", false);
    ASSERT_EQ(Join(members[0], "NormalMatch", team).status, 200);
    EXPECT_EQ(Ticket(members[0], "RankMatch", own)["CancellationReasonString"], "Replaced");
    ASSERT_EQ(Join(members[0], "NormalMatch", team).status, 200);  // a repeated join changes nothing
    EXPECT_EQ(Status(members[0], "NormalMatch", team), "WaitingForPlayers");
    ASSERT_EQ(Join(members[1], "NormalMatch", team).status, 200);
    // The same kind of read was refused to a listed member before joining; after the join it
    // succeeds.
    ticket = Ticket(members[1], "NormalMatch", team);
    EXPECT_EQ(ticket["Status"], "WaitingForMatch");
    ASSERT_EQ(ticket["Members"].size(), 3u);
    EXPECT_EQ(ticket["Members"][2]["Attributes"]["DataObject"]["Role"], json({{"Survivor", 1}}));
    // Joining again is accepted even after the ticket has moved on to WaitingForMatch, as long as
    // the player is already in it.
    EXPECT_EQ(Join(members[1], "NormalMatch", team).status, 200);

    // A killer beside the two older survivors: the team of 3 does not fit beside them, and stays whole.
    auto killer = NewPlayer("killer");
    auto killerTicket = Create(killer, "NormalMatch", true);
    auto s2 = Create(solo[2], "NormalMatch", false);
    // The survivors' side holds 4. Two single players and the team of 3 would make 5, so the team
    // is passed over, and the killer with three single survivors is still one short of 5 users.
    EXPECT_EQ(Status(killer, "NormalMatch", killerTicket), "WaitingForMatch");
    auto fifth = NewPlayer("fifth");
    // The fourth single survivor completes the match. The team is older than the last two
    // survivors but does not fit, so it keeps waiting without blocking them.
    Create(fifth, "NormalMatch", false);
    auto first = Ticket(killer, "NormalMatch", killerTicket);
    ASSERT_EQ(first["Status"], "Matched");
    EXPECT_EQ(Status(leader, "NormalMatch", team), "WaitingForMatch");

    // A second killer and one more survivor complete the team's match, its players together.
    auto killer2 = NewPlayer("killer2");
    auto last = NewPlayer("last");
    // The second killer and the team make 4 users, so nothing forms until the last survivor brings
    // the total to 5.
    Create(killer2, "NormalMatch", true);
    Create(last, "NormalMatch", false);
    auto matched = Ticket(members[0], "NormalMatch", team);
    ASSERT_EQ(matched["Status"], "Matched");
    // The expected order is the killer, then the team's leader and its members in the order they
    // were listed, then the single survivor, whose ticket is younger than the team's.
    auto lineup = Lineup(leader, "NormalMatch", matched["MatchId"]);
    std::vector<std::pair<std::string, std::string>> expected = {{killer2.entityId, "killer"},
                                                                 {leader.entityId, "survivors"},
                                                                 {members[0].entityId, "survivors"},
                                                                 {members[1].entityId, "survivors"},
                                                                 {last.entityId, "survivors"}};
    EXPECT_EQ(lineup, expected);

    // A listed member comes too late for a ticket that stopped waiting.
    auto next = Create(leader, "DebugMatch", false, {members[0]});
    // Canceled before the member joins, the ticket still exists, so the late join is told that it
    // cannot be joined and not that it was not found.
    ASSERT_EQ(Mm(leader, "CancelMatchmakingTicket", {{"QueueName", "DebugMatch"}, {"TicketId", next}}).status, 200);
    EXPECT_EQ(Join(members[0], "DebugMatch", next).ErrorName(), "MatchmakingTicketNotJoinable");
}

// Listing others on a ticket needs a creator who leads a team that all of them belong to. Each
// case breaks one part of that rule, except the last, which keeps it.
TEST_F(MatchmakingTest, OnlyATeamsLeaderQueuesItsMembers) {
    auto leader = NewPlayer("leader");
    auto member = NewPlayer("member");
    auto outsider = NewPlayer("outsider");
    Team(leader, {member}, "TEAM_1");
    Team(outsider, {}, "TEAM_2");
    // An administrator of a group that is no team (its admin role is not "leader") leads nothing.
    auto owner = NewPlayer("owner");
    // The member belongs to this group and the owner administers it, so the only thing missing is
    // the "leader" admin role.
    Invite(owner, Group(owner, "CLUB"), {member});
    // The creator points at a player declared above, who outlives the loop. An empty error means
    // that the request must succeed, since a successful answer has an empty error name.
    struct Case {
        const Player* creator;
        std::vector<Player> members;
        const char* error;
    };
    std::vector<Case> cases = {
        {&member, {leader}, "MatchmakingNotTeamLeader"},    // a plain member
        {&leader, {outsider}, "MatchmakingNotTeamLeader"},  // not in the leader's team
        {&outsider, {member}, "MatchmakingNotTeamLeader"},  // leads another team
        {&leader, {member, outsider}, "MatchmakingNotTeamLeader"},
        {&owner, {member}, "MatchmakingNotTeamLeader"},
        {&leader, {member}, ""},
    };
    // The accepted case runs last, so the refusals before it are tried while none of these players
    // has a ticket waiting.
    for (const auto& c : cases) {
        auto answer = Mm(*c.creator, "CreateMatchmakingTicket", CreateBody(*c.creator, "NormalMatch", false, c.members));
        EXPECT_EQ(answer.ErrorName(), c.error) << c.creator->name << ": " << answer.body.dump();
    }
}

// The wait is counted from the oldest ticket. The survivor queues at 0 s and the killer at 2 s; at
// 9 s both still wait, and at 10 s they match although the killer has waited only 8 s.
TEST_F(MatchmakingTest, DebugMatchFormsAtTwoOnceItsOldestTicketWaitedTenSeconds) {
    auto killer = NewPlayer("killer");
    auto survivor = NewPlayer("survivor");
    auto first = Create(survivor, "DebugMatch", false);
    Advance(2s);
    auto second = Create(killer, "DebugMatch", true);
    Advance(7s);
    EXPECT_EQ(Status(killer, "DebugMatch", second), "WaitingForMatch");
    Advance(1s);  // the survivor's ticket has waited 10 s
    EXPECT_EQ(Status(killer, "DebugMatch", second), "Matched");
    EXPECT_EQ(Status(survivor, "DebugMatch", first), "Matched");

    // Alone, a killer never meets the fewest users.
    auto lonely = NewPlayer("lonely");
    auto alone = Create(lonely, "DebugMatch", true);
    // The 30 s are well past the ten-second wait but below the 60 s give-up time, so the ticket
    // must still be waiting and not timed out.
    Advance(30s);
    EXPECT_EQ(Status(lonely, "DebugMatch", alone), "WaitingForMatch");
}

// Ten players fill two matches of 5. The check is that the killers are split between them, even
// though both queue before most of the survivors.
TEST_F(MatchmakingTest, TwoKillersMakeTwoMatchesNeverOne) {
    auto killers = Players("k", 2);
    auto survivors = Players("s", 8);
    std::vector<std::string> killerTickets;
    // Killers arrive among the survivors; no match takes both.
    for (int i = 0; i < 8; ++i) {
        // The tickets arrive as survivor 0, killer 0, survivor 1, killer 1, then survivors 2 to 7,
        // so both killers are waiting at the same time while neither match is full.
        if (i == 1 || i == 2) killerTickets.push_back(Create(killers[i - 1], "NormalMatch", true));
        Create(survivors[i], "NormalMatch", false);
    }
    // A set drops duplicates, so two entries at the end prove that the killers got different
    // matches.
    std::set<std::string> matches;
    for (int i = 0; i < 2; ++i) {
        auto ticket = Ticket(killers[i], "NormalMatch", killerTickets[i]);
        ASSERT_EQ(ticket["Status"], "Matched");
        matches.insert(ticket["MatchId"].get<std::string>());
        auto lineup = Lineup(killers[i], "NormalMatch", ticket["MatchId"]);
        ASSERT_EQ(lineup.size(), 5u);
        EXPECT_EQ(std::count_if(lineup.begin(), lineup.end(), [](const auto& m) { return m.second == "killer"; }), 1);
        // The killer at the head of each lineup must be the one whose ticket was read, which rules
        // out swapped matches.
        EXPECT_EQ(lineup[0].first, killers[i].entityId);
    }
    EXPECT_EQ(matches.size(), 2u);

    // Killers alone never make a match, however long they wait.
    auto more = Players("x", 5);
    std::string id;
    // Only the last id is kept. Five killers reach the queue's 5 users in number, so the ticket
    // can go unmatched only because no match takes more than one of them.
    for (const auto& k : more) id = Create(k, "NormalMatch", true);
    Advance(20s);
    EXPECT_EQ(Status(more.back(), "NormalMatch", id), "WaitingForMatch");
}

// Goes through the three reasons for a canceled ticket in turn, and checks that a ticket which has
// already ended keeps its first reason.
TEST_F(MatchmakingTest, ATicketEndsCanceledForItsReason) {
    auto player = NewPlayer("player");
    auto other = NewPlayer("other");

    // Requested: once, for all its players; a finished ticket stays as it is.
    auto requested = Create(player, "NormalMatch", false);
    // Cancels as the player and always in NormalMatch, so it suits only tickets of that queue.
    auto cancel = [&](const std::string& id) {
        return Mm(player, "CancelMatchmakingTicket", {{"QueueName", "NormalMatch"}, {"TicketId", id}}).status;
    };
    EXPECT_EQ(cancel(requested), 200);
    auto ticket = Ticket(player, "NormalMatch", requested);
    EXPECT_EQ(ticket["Status"], "Canceled");
    EXPECT_EQ(ticket["CancellationReasonString"], "Requested");

    // Replaced: a newer ticket in any queue cancels the waiting one.
    auto older = Create(player, "NormalMatch", false);
    // The newer ticket is in a different queue, which shows that a player has one waiting ticket
    // across all queues and not one in each.
    auto newer = Create(player, "RankMatch", false);
    ticket = Ticket(player, "NormalMatch", older);
    EXPECT_EQ(ticket["Status"], "Canceled");
    EXPECT_EQ(ticket["CancellationReasonString"], "Replaced");
    EXPECT_EQ(Status(player, "RankMatch", newer), "WaitingForMatch");
    // Canceling a ticket that has already ended answers 200 but changes nothing: the reason stays
    // "Replaced" and does not become "Requested".
    EXPECT_EQ(cancel(older), 200);
    EXPECT_EQ(Ticket(player, "NormalMatch", older)["CancellationReasonString"], "Replaced");

    // Timeout: read as given up at once, and written so by the matcher's pass.
    auto timed = Mm(player, "CreateMatchmakingTicket", CreateBody(player, "DebugMatch", true, {}, 5));
    std::string timedId = timed.Data()["TicketId"];
    // This survivor would match the killer once ten seconds had passed, but the killer's ticket
    // gives up after 5, so the pair never forms.
    Create(other, "DebugMatch", false);
    // Exactly the give-up time passes, so a ticket counts as timed out at its limit and not only
    // beyond it.
    Advance(5s);
    ticket = Ticket(player, "DebugMatch", timedId);
    EXPECT_EQ(ticket["Status"], "Canceled");
    EXPECT_EQ(ticket["CancellationReasonString"], "Timeout");
    EXPECT_TRUE(Waiting(player, "DebugMatch").empty());
    Advance(10s);  // the other's ticket is old enough now, but the killer's is gone
    EXPECT_EQ(Status(player, "DebugMatch", timedId), "Canceled");
    // The other ticket has the usual 60 s to give up and only 15 have passed, so it alone is still
    // listed.
    EXPECT_EQ(Waiting(other, "DebugMatch").size(), 1u);
}

// Checks how long ended tickets and formed matches stay readable. The match and the cancellation
// both happen before the clock first moves, so all the ages count from the same moment.
TEST_F(MatchmakingTest, FinishedTicketsGoAfterTenMinutesAndMatchesAfterAnHour) {
    auto killer = NewPlayer("killer");
    auto survivors = Players("s", 2);
    auto ticket = Create(killer, "Debug1VS2Match", true);
    Create(survivors[0], "Debug1VS2Match", false);
    Create(survivors[1], "Debug1VS2Match", false);
    // The third ticket fills this queue's 3 users at once, so the killer's ticket already carries
    // the match id.
    std::string matchId = Ticket(killer, "Debug1VS2Match", ticket)["MatchId"];
    // A canceled ticket is kept alongside the matched one, to show that both kinds of ending have
    // the same lifetime.
    auto canceled = Create(survivors[0], "NormalMatch", false);
    ASSERT_EQ(Mm(survivors[0], "CancelMatchmakingTicket", {{"QueueName", "NormalMatch"}, {"TicketId", canceled}}).status, 200);

    // At 9 min 59 s the ticket can still be read; one second later, at exactly ten minutes, it is
    // gone.
    Advance(10min - 1s);
    EXPECT_EQ(Read(killer, "Debug1VS2Match", ticket).status, 200);
    Advance(1s);
    EXPECT_EQ(Read(killer, "Debug1VS2Match", ticket).ErrorName(), "MatchmakingTicketNotFound");
    EXPECT_EQ(Read(survivors[0], "NormalMatch", canceled).ErrorName(), "MatchmakingTicketNotFound");
    // The match outlives the tickets that formed it, so players can still read it by its id.
    EXPECT_EQ(Match(killer, "Debug1VS2Match", matchId).status, 200);
    // Together with the ten minutes before, this makes exactly one hour, at which the match is
    // gone as well.
    Advance(50min);
    EXPECT_EQ(Match(killer, "Debug1VS2Match", matchId).ErrorName(), "MatchmakingMatchNotFound");
}

// The match id doubles as the name of the realtime session. When a session has a match's name, the
// caller's place in that match decides which role the token may have.
TEST_F(MatchmakingTest, AMatchRoomIsHostedOnlyByItsKillerAndJoinedOnlyByItsOtherPlayers) {
    auto killer = NewPlayer("killer");
    auto survivors = Players("s", 2);
    auto stranger = NewPlayer("stranger");
    auto ticket = Create(killer, "Debug1VS2Match", true);
    Create(survivors[0], "Debug1VS2Match", false);
    Create(survivors[1], "Debug1VS2Match", false);
    std::string matchId = Ticket(killer, "Debug1VS2Match", ticket)["MatchId"];

    auto token = [&](const Player& p, const std::string& session, const char* role) {
        return CallAs(p.login, "GetRealtimeAuthenticationToken", {{"SessionName", session}, {"Role", role}});
    };
    struct Case {
        const Player* caller;
        const char* role;
        const char* error;
    };
    // The killer may only host and a survivor may only be a client; a stranger gets neither. Each
    // refusal has the same error name, and an empty one means that the token was granted.
    std::vector<Case> cases = {
        {&survivors[0], "Host", "RealtimeMatchRoleRefused"}, {&stranger, "Host", "RealtimeMatchRoleRefused"},
        {&stranger, "Client", "RealtimeMatchRoleRefused"},   {&killer, "Client", "RealtimeMatchRoleRefused"},
        {&killer, "Host", ""},                               {&survivors[1], "Client", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(token(*c.caller, matchId, c.role).ErrorName(), c.error) << c.caller->name << " " << c.role;
    }
    // Names that are no match's keep the open rule.
    EXPECT_EQ(token(stranger, "practice-room", "Host").status, 200);
}

}  // namespace
}  // namespace Orvik::Services::Backend
