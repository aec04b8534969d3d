/*
 * Checks the requests MatchMakingAPI sends and how it turns answers and refusals into results and
 * exceptions. The tests call it as the logged-in player PQR, await the task and compare the body
 * and entity token that the fake service recorded. No MatchMaker takes part, so each step of a
 * ticket's life is called by hand.
 */
#include <gtest/gtest.h>

#include "src/matchmaking/MatchMakingAPI.h"
#include "tests/matchmaking/MatchMakingFixture.h"

namespace Orvik::MatchMaking::Testing {
namespace {

using nlohmann::json;
using Platform::Backend::BackendErrorCode;
using Platform::Backend::EntityKey;
using SharedModels::PlayerRank;

class MatchMakingAPITest : public MatchMakingFixture {
protected:
    void SetUp() override {
        MatchMakingFixture::SetUp();
        session = Player("PQR", "Kai");
        api = std::make_unique<MatchMakingAPI>(session);
    }
    std::shared_ptr<const Authentication::BackendSession> session;
    std::unique_ptr<MatchMakingAPI> api;
};

// A rank of the grade: rates are searched for the one that gives it.
PlayerRank RankOf(SharedModels::PlayerRankGrade grade) {
    // Tries the rates 0, 10, 20 and so on up to 99990 and answers the first that fits. If none
    // does, the search throws, so a test cannot go on with a rank of another grade.
    for (int rate = 0; rate < 100000; rate += 10) {
        PlayerRank rank(rate, 100);
        if (rank.Grade() == grade) return rank;
    }
    throw std::logic_error("no rate gives that grade");
}

TEST_F(MatchMakingAPITest, ATicketCarriesTheOwnEntityAndAttributes) {
    struct Case {
        std::optional<PlayerRank> rank;
        std::optional<std::vector<EntityKey>> members;
        int sentRank;
        json sentMembers;
    };
    // The grade travels as a number: no rank is sent as 0, Gold as 3 and Prime as 6.
    std::vector<Case> cases{
        {std::nullopt, std::nullopt, 0, nullptr},
        {RankOf(SharedModels::PlayerRankGrade::Prime), std::vector<EntityKey>{}, 6, json::array()},
        {RankOf(SharedModels::PlayerRankGrade::Gold), std::vector<EntityKey>{{"EM", "title_player_account"}}, 3,
         json::array({{{"Id", "EM"}, {"Type", "title_player_account"}}})},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that sent[0] is the request of this case.
        service->requests.clear();
        auto ticket = Await(api->CreateTicket(MatchMakingRequest("NormalMatch", 90, true, c.rank, c.members)));
        auto sent = service->Requests("CreateMatchmakingTicket");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].entityToken, "token-PQR");
        const json& body = sent[0].body;
        EXPECT_EQ(body["QueueName"], "NormalMatch");
        EXPECT_EQ(body["GiveUpAfterSeconds"], 90);
        EXPECT_EQ(body["Creator"]["Entity"], json({{"Id", "EPQR"}, {"Type", "title_player_account"}}));
        // Compares the whole object regardless of key order, so an additional attribute fails as
        // well as a missing one.
        EXPECT_EQ(body["Creator"]["Attributes"]["DataObject"],
                  json({{"PlayFabId", "PQR"}, {"Role", {{"Killer", 1}}}, {"DisplayName", "Kai"}, {"Rank", c.sentRank}}));
        // A missing key gives the null default, which equals the nullptr of the first case. An
        // empty member list is different from none: it has to be sent as [].
        EXPECT_EQ(body.value("MembersToMatchWith", json()), c.sentMembers);
        EXPECT_FALSE(body.contains("CustomTags"));
        EXPECT_EQ(ticket.Queue(), "NormalMatch");
        EXPECT_TRUE(service->tickets.contains(ticket.Id()));
    }
    EXPECT_TRUE(logs->Contains("Create MatchMakingPlayer EPQR title_player_account"));
}

TEST_F(MatchMakingAPITest, JoiningIsAlwaysAsSurvivorAndListingAsOneself) {
    // The creator is left empty because only the join request matters here.
    auto ticketId = service->AddTicket("NormalMatch", json::object());
    Await(api->JoinMatchMakingTicket(*queue, ticketId, RankOf(SharedModels::PlayerRankGrade::Silver)));
    auto joined = service->Requests("JoinMatchmakingTicket");
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].body["TicketId"], ticketId);
    EXPECT_EQ(joined[0].body["Member"]["Entity"]["Id"], "EPQR");
    // The join call has no role parameter, so Survivor is the API's own choice.
    EXPECT_EQ(joined[0].body["Member"]["Attributes"]["DataObject"]["Role"], json({{"Survivor", 1}}));
    EXPECT_EQ(joined[0].body["Member"]["Attributes"]["DataObject"]["Rank"], 2);

    service->ticketsOfEntity["EPQR"] = {"a", "b"};
    EXPECT_EQ(Await(api->ListMatchmakingTicketsForPlayer(*queue)), (std::vector<std::string>{"a", "b"}));
    auto listed = service->Requests("ListMatchmakingTicketsForPlayer");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].body, json({{"Entity", {{"Id", "EPQR"}, {"Type", "title_player_account"}}}, {"QueueName", "NormalMatch"}}));
    EXPECT_EQ(listed[0].entityToken, "token-PQR");
}

TEST_F(MatchMakingAPITest, ReadsSendWhatTheServiceNeeds) {
    // One ticket goes through its life here: created, read, matched, its match read, then
    // cancelled. The recorded bodies are compared at the end.
    auto created = Await(api->CreateTicket(MatchMakingRequest("NormalMatch", 60, false, std::nullopt)));
    auto record = Await(api->FetchTicketStatus(created));
    EXPECT_EQ(record.Status, "WaitingForMatch");
    ASSERT_EQ(record.Members.size(), 1u);
    EXPECT_EQ(record.Members[0].Entity.Id, "EPQR");
    auto matchId = service->Match(created.Id());
    auto match = Await(api->GetMatch(matchId, created));
    EXPECT_EQ(match.MatchId, matchId);
    ASSERT_EQ(match.Members.size(), 1u);
    // Match was given no team names, so the fake service supplied "team0" for the first member.
    EXPECT_EQ(match.Members[0].TeamId, "team0");
    Await(api->CancelTicket(created));

    // With EscapeObject false the attributes come back as a JSON object and not as an escaped
    // string.
    EXPECT_EQ(service->Requests("GetMatchmakingTicket")[0].body,
              json({{"EscapeObject", false}, {"QueueName", "NormalMatch"}, {"TicketId", created.Id()}}));
    // The member attributes have to be requested, since the players' roles in a match are read
    // from them.
    EXPECT_EQ(service->Requests("GetMatch")[0].body, json({{"EscapeObject", false},
                                                           {"MatchId", matchId},
                                                           {"QueueName", "NormalMatch"},
                                                           {"ReturnMemberAttributes", true}}));
    EXPECT_EQ(service->Requests("CancelMatchmakingTicket")[0].body,
              json({{"QueueName", "NormalMatch"}, {"TicketId", created.Id()}}));
}

TEST_F(MatchMakingAPITest, RefusalsFailWithTheReport) {
    struct Case {
        std::string operation;
        // A task without a value, so that calls with different answers fit into one table; those
        // that answer something are wrapped in a coroutine that drops the result.
        std::function<Platform::Async::Task<>()> call;
    };
    MatchMakingTicket ticket("NormalMatch", "T1");
    std::vector<Case> cases{
        {"CreateMatchmakingTicket",
         [&]() -> Platform::Async::Task<> {
             // The coroutine reaches its captures through the closure even after it has suspended.
             // The closure is stored in cases, which outlives the wait for the task; a temporary
             // lambda would leave them dangling.
             auto create = api->CreateTicket(MatchMakingRequest("NormalMatch", 60, true, std::nullopt));
             co_await create;
         }},
        {"CancelMatchmakingTicket", [&] { return api->CancelTicket(ticket); }},
        {"GetMatchmakingTicket",
         [&]() -> Platform::Async::Task<> {
             auto fetch = api->FetchTicketStatus(ticket);
             co_await fetch;
         }},
        {"JoinMatchmakingTicket", [&] { return api->JoinMatchMakingTicket(*queue, "T1", std::nullopt); }},
    };
    for (const auto& c : cases) {
        service->Refuse(c.operation, BackendErrorCode::InvalidParams);
        auto failure = Failure(c.call());
        ASSERT_TRUE(failure) << c.operation;
        // An exception of another type is not caught here and fails the test.
        try {
            std::rethrow_exception(failure);
        } catch (const std::runtime_error& e) {
            std::string message = e.what();
            // For a ticket read the message has to begin with "Failed GetMatchmakingTicket
            // failed:", with the error code's name somewhere in the text.
            EXPECT_EQ(message.rfind("Failed " + c.operation + " failed:", 0), 0u) << message;
            EXPECT_NE(message.find("InvalidParams"), std::string::npos) << message;
        }
    }
    // An answer of the wrong form fails the same way.
    service->AnswerOnce("GetMatchmakingTicket", json{{"Status", 5}});
    // Status is a number where a text is expected, so the call must fail although the service
    // refused nothing.
    EXPECT_TRUE(Failure(api->FetchTicketStatus(ticket)));
}

}  // namespace
}  // namespace Orvik::MatchMaking::Testing
