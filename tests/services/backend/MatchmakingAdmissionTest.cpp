#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "services/backend/MatchmakingAdmission.h"
#include "services/backend/ServerApi.h"
#include "tests/services/backend/BackendFixture.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

struct Queuer {
    std::string playerId;
    std::string entityId;
    std::string entityToken;
};

// Players queueing from addresses the test names, in process: the request's peer address is what
// the HTTP server would have seen.
class MatchmakingAdmissionTest : public BackendFixture {
protected:
    Answer Send(const std::string& operation, const json& body, const std::string& address,
                const std::vector<std::pair<std::string, std::string>>& headers = {}) {
        Http::HttpRequest request;
        request.method = "POST";
        request.target = "/api/" + operation;
        request.headers = headers;
        request.body = body.dump();
        request.remoteAddress = address;
        auto response = Service().Handle(request);
        return {response.status, json::parse(response.body)};
    }

    Queuer NewAccount(const std::string& customId, const std::string& address) {
        auto answer =
            Send("LoginWithCustomId", {{"TitleId", "ORVIK"}, {"CustomId", customId}, {"CreateAccount", true}}, address);
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        if (answer.status != 200) return {};
        const auto& token = answer.Data()["EntityToken"];
        return {answer.Data()["PlayFabId"], token["Entity"]["Id"], token["EntityToken"]};
    }

    static json CreateBody(const Queuer& queuer, const std::string& queue, bool killer) {
        json player = {{"Entity", {{"Id", queuer.entityId}, {"Type", "title_player_account"}}},
                       {"Attributes",
                        {{"DataObject", {{"Role", {{killer ? "Killer" : "Survivor", 1}}}, {"Rank", 0}}}}}};
        return {{"Creator", player}, {"GiveUpAfterSeconds", 3600}, {"QueueName", queue}};
    }

    Answer Create(const Queuer& queuer, const std::string& address, const std::string& queue = "NormalMatch",
                  bool killer = true) {
        return Send("CreateMatchmakingTicket", CreateBody(queuer, queue, killer), address,
                    {{"X-EntityToken", queuer.entityToken}});
    }

    MatchmakingTicketRecord Ticket(const std::string& queue, const std::string& ticketId) {
        std::optional<MatchmakingTicketRecord> ticket;
        Service().RunServer([&](ServerApi& server) { ticket = server.Matchmaking().FindTicket(queue, ticketId, server.NowMillis()); });
        EXPECT_TRUE(ticket) << ticketId;
        return ticket.value_or(MatchmakingTicketRecord{});
    }

    std::size_t WaitingFrom(const std::string& queue, const std::string& source) {
        std::size_t count = 0;
        Service().RunServer([&](ServerApi& server) { count = server.Matchmaking().WaitingCountFrom(queue, source); });
        return count;
    }

    // A waiting ticket put straight into the store, created `offset` ms from now.
    static void Put(MatchmakingStore& store, std::int64_t now, const std::string& queue, const std::string& id,
                    const std::string& source, std::int64_t offset) {
        MatchmakingTicketRecord ticket;
        ticket.ticketId = ticket.creatorId = ticket.creatorEntityId = id;
        ticket.queueName = queue;
        ticket.source = source;
        ticket.createdAt = now + offset;
        ticket.giveUpAt = now + 3'600'000;
        store.InsertTicket(ticket);
    }
    // `perSource` tickets from each of `sources` addresses 10.0.x.y; each address's first is its oldest.
    void Fill(const std::string& queue, int sources, int perSource) {
        Service().RunServer([&](ServerApi& server) {
            for (int s = 0; s < sources; ++s) {
                for (int i = 0; i < perSource; ++i) {
                    Put(server.Matchmaking(), server.NowMillis(), queue, "fill-" + std::to_string(s) + "-" + std::to_string(i),
                        Address(s), i);
                }
            }
        });
    }
    static std::string Address(int s) { return "10.0." + std::to_string(s / 250) + "." + std::to_string(s % 250 + 1); }

    static double MillisSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
};

// Accounts cost nothing: before the admission 10,000 fresh accounts from one address filled the
// queue in under a minute and every other player met MatchmakingQueueFull. The same flood with 500
// accounts into a queue that holds 500 (each login costs milliseconds here); the full-size queue is
// the next test's.
TEST_F(MatchmakingAdmissionTest, AFloodOfFreshAccountsFromOneAddressLeavesTheQueueOpen) {
    constexpr int kFlood = 500;
    options_.matchmaking.waitingTicketsPerQueue = kFlood;
    StartService();
    const std::string flooder = "127.0.0.9";
    int admitted = 0;
    for (int i = 0; i < kFlood; ++i) {
        auto account = NewAccount("flood-" + std::to_string(i), flooder);
        if (Create(account, flooder).status == 200) ++admitted;
        Advance(5ms);
    }
    EXPECT_LE(admitted, static_cast<int>(options_.matchmaking.waitingTicketsPerSource));
    EXPECT_LE(WaitingFrom("NormalMatch", flooder), options_.matchmaking.waitingTicketsPerSource);

    auto player = NewAccount("real-player", "127.0.0.1");
    auto start = std::chrono::steady_clock::now();
    auto answer = Create(player, "127.0.0.1");
    auto took = MillisSince(start);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    std::printf("[ measure  ] a player's ticket beside a one-address flood of %d accounts: %.1f ms\n", kFlood, took);
}

// 10,000 waiting tickets from 400 addresses: the queue is full, and a player of another address
// still gets in, at the expense of the oldest ticket of the address holding the most.
TEST_F(MatchmakingAdmissionTest, AFullQueueOfManyAddressesGivesWayToAPlayerOfAnother) {
    StartService();
    Fill("NormalMatch", 399, 25);
    Service().RunServer([&](ServerApi& server) {
        // One more makes this address the one holding the most, though its tickets are the youngest.
        for (int i = 0; i < 26; ++i) {
            Put(server.Matchmaking(), server.NowMillis(), "NormalMatch", "big-" + std::to_string(i), "10.9.9.9", 100 + i);
        }
    });

    auto player = NewAccount("real-player", "127.0.0.1");
    auto start = std::chrono::steady_clock::now();
    auto answer = Create(player, "127.0.0.1");
    auto took = MillisSince(start);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    std::printf("[ measure  ] a player's ticket into a queue full with 10,000 tickets of 400 addresses: %.1f ms\n", took);

    auto evicted = Ticket("NormalMatch", "big-0");
    EXPECT_EQ(MatchmakingTicketStatusName(evicted.status), "Canceled");
    EXPECT_EQ(evicted.cancelReason.value_or(""), MatchmakingAdmission::kEvictedReason);
    EXPECT_TRUE(Ticket("NormalMatch", "fill-0-0").Waiting());
    EXPECT_EQ(Ticket("NormalMatch", answer.Data()["TicketId"]).source, "127.0.0.1");
}

// The same rule at small numbers, step by step: who gives way, and who is refused.
TEST_F(MatchmakingAdmissionTest, AFullQueueEvictsOnlyForASourceHoldingFewerThanTheLargest) {
    options_.matchmaking.waitingTicketsPerQueue = 6;
    options_.matchmaking.waitingTicketsPerSource = 5;
    StartService();
    Fill("DebugMatch", 1, 4);  // 10.0.0.1 holds 4
    Service().RunServer([&](ServerApi& server) {
        // Older than all of 10.0.0.1's.
        for (int i = 0; i < 2; ++i) Put(server.Matchmaking(), server.NowMillis(), "DebugMatch", "b-" + std::to_string(i), "10.0.0.2", -1000);
    });
    struct Step {
        const char* address;
        const char* error;        // empty: admitted
        const char* evicted;      // the ticket that gave way, if any
    };
    const std::vector<Step> steps = {
        {"10.0.0.1", "MatchmakingQueueFull", ""},  // the largest source never evicts
        {"10.0.0.3", "", "fill-0-0"},              // the largest gives its oldest, not the queue's oldest
        {"10.0.0.2", "", "fill-0-1"},              // 2 against 3: still fewer
        {"10.0.0.2", "MatchmakingQueueFull", ""},  // 3 against 2: now it holds the most itself
    };
    int n = 0;
    for (const auto& step : steps) {
        auto queuer = NewAccount("step-" + std::to_string(n++), step.address);
        auto answer = Create(queuer, step.address, "DebugMatch", false);
        EXPECT_EQ(answer.ErrorName(), step.error) << step.address << " " << answer.body.dump();
        if (*step.evicted) {
            EXPECT_EQ(Ticket("DebugMatch", step.evicted).cancelReason.value_or(""), MatchmakingAdmission::kEvictedReason);
        }
    }
    EXPECT_TRUE(Ticket("DebugMatch", "b-0").Waiting());
}

TEST_F(MatchmakingAdmissionTest, OneAddressAndOneNewAccountAreRateLimited) {
    options_.matchmaking.ticketsPerSourceWindow = 3;
    options_.matchmaking.ticketsPerNewAccountWindow = 2;
    StartService();
    // Three accounts of one address, then a fourth: the address's rate.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Create(NewAccount("a" + std::to_string(i), "10.1.0.1"), "10.1.0.1").status, 200);
    auto fourth = NewAccount("a3", "10.1.0.1");
    EXPECT_EQ(Create(fourth, "10.1.0.1").ErrorName(), "ServiceBusy");
    Advance(61s);
    EXPECT_EQ(Create(fourth, "10.1.0.1").status, 200);

    // A new account requeueing (each ticket replaces its last) from ever new addresses: its own rate.
    auto young = NewAccount("young", "10.2.0.1");
    EXPECT_EQ(Create(young, "10.2.0.1").status, 200);
    EXPECT_EQ(Create(young, "10.2.0.2").status, 200);
    EXPECT_EQ(Create(young, "10.2.0.3").ErrorName(), "ServiceBusy");
    Advance(options_.matchmaking.newAccountWindow);
    EXPECT_EQ(Create(young, "10.2.0.4").status, 200);
    // A day on it is no longer new: only its address's rate holds it.
    Advance(options_.matchmaking.newAccountAge);
    young = NewAccount("young", "10.3.0.1");  // its tokens lapsed
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Create(young, "10.3.0." + std::to_string(i + 1)).status, 200) << i;
    // Requeueing replaces the ticket, so it never counts against the address's share.
    EXPECT_EQ(WaitingFrom("NormalMatch", "10.3.0.3"), 1u);
    EXPECT_EQ(WaitingFrom("NormalMatch", "10.3.0.1"), 0u);
}

// Over HTTP the source is the connection's peer, whatever the request's headers claim.
TEST_F(MatchmakingAdmissionTest, TheSourceIsTheConnectionsPeerNotAHeader) {
    StartService();
    auto login = LoginWithCustomId("over-http");
    auto info = CallAs(login, "GetAccountInfo");
    Queuer queuer{login.playerId, info.Data()["AccountInfo"]["TitleInfo"]["TitlePlayerAccount"]["Id"], login.entityToken};
    auto answer = Call("CreateMatchmakingTicket", CreateBody(queuer, "NormalMatch", true),
                       {{"X-EntityToken", login.entityToken}, {"X-Forwarded-For", "203.0.113.7"}, {"X-Real-IP", "203.0.113.7"}});
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(Ticket("NormalMatch", answer.Data()["TicketId"]).source, "127.0.0.1");
}

TEST(MatchmakingAdmissionSourceTest, AnIpv6PeerCountsByItsNetwork) {
    struct Case {
        const char* address;
        const char* source;
    };
    for (const auto& c : std::vector<Case>{{"127.0.0.1", "127.0.0.1"},
                                           {"2001:db8:1:2:aaaa::1", "2001:0db8:0001:0002::/64"},
                                           {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:0db8:0001:0002::/64"},
                                           {"2001:db8:1:3::1", "2001:0db8:0001:0003::/64"},
                                           {"", ""},
                                           {"not:an address", "not:an address"}}) {
        EXPECT_EQ(MatchmakingAdmission::SourceOf(c.address), c.source) << c.address;
    }
}

}  // namespace
}  // namespace Orvik::Services::Backend
