/*
 * Checks the push service's rules for issuing tokens, registering them to players, queueing
 * messages and letting a device poll for them. Most tests hand requests straight to Handle or call
 * the service's methods, with no socket involved; the last one starts the service and goes through
 * PushSender over HTTP. The service is built on the first use of Service(), so a test sets its
 * options before that. Time moves only through Advance, which makes idle lifetimes and the order
 * of eviction exact.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "services/push/PushSender.h"
#include "services/push/PushService.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Services::Push {
namespace {

using nlohmann::json;

struct Answer {
    int status = 0;
    json body;
};

// A push service on a clock the test steps, answered without the network. The backend it asks
// about tickets is played by the test: "ticket-<player>" is that player's session ticket.
class PushServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.serverKey = "server-key";
        options.tokenIdleLifetime = std::chrono::minutes(10);
        options.clock = [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(now.load())); };
    }

    // Builds the service on first use from the options as they stand then. A test that changes
    // them later has to reset the service first, and loses its tokens and queues with it.
    PushService& Service() {
        if (!service) {
            service = std::make_unique<PushService>(options);
            service->SetPlayerAuthenticator([](std::string_view ticket) -> std::optional<std::string> {
                // A search from position 0 matches only at the start, so this tests for the
                // prefix. "ticket-P3" gives "P3", while a bare "ticket-" gives an empty player,
                // which the service itself has to refuse.
                if (ticket.rfind("ticket-", 0) != 0) return std::nullopt;
                return std::string(ticket.substr(7));
            });
        }
        return *service;
    }

    Answer Post(const std::string& path, const std::string& body, std::vector<std::pair<std::string, std::string>> headers = {},
                const std::string& method = "POST") {
        Http::HttpRequest request;
        request.method = method;
        request.target = path;
        request.body = body;
        request.headers = std::move(headers);
        auto response = Service().Handle(request);
        // Parsing throws on anything but JSON, so error answers need a JSON body as well.
        return {response.status, json::parse(response.body)};
    }
    // A poll with After set acknowledges the messages up to that Seq; the default 0 acknowledges
    // nothing.
    Answer Poll(const std::string& token, std::uint64_t after = 0) {
        return Post("/push/messages", json{{"Token", token}, {"After", after}}.dump());
    }
    Answer SendOverHttp(const json& body, const std::string& key = "server-key") {
        return Post("/push/send", body.dump(), {{"X-PushServerKey", key}});
    }
    Answer AskForToken(const std::string& ticket) {
        std::vector<std::pair<std::string, std::string>> headers;
        // An empty ticket leaves the header out altogether, which is a different request from one
        // with a bad ticket.
        if (!ticket.empty()) headers.emplace_back("X-SessionTicket", ticket);
        return Post("/push/tokens", "{}", std::move(headers));
    }
    std::string NewToken(const std::string& player = "P1") {
        auto answer = AskForToken("ticket-" + player);
        EXPECT_EQ(answer.status, 200);
        // A refusal fails the expectation above but does not stop the test, which then goes on
        // with an empty token.
        return answer.body.value("Token", "");
    }
    void Advance(std::chrono::milliseconds step) { now += step.count(); }

    static PushMessage Titled(const std::string& title) {
        PushMessage message;
        message.Notification = PushNotificationContent{title, "body"};
        return message;
    }

    PushServiceOptions options;
    std::unique_ptr<PushService> service;
    std::atomic<std::int64_t> now{1767225600000};
};

TEST_F(PushServiceTest, AMessageWaitsForItsTokenUntilAPollAfterItAcknowledgesIt) {
    auto token = NewToken();
    EXPECT_GE(token.size(), 40u) << "a token is a long random secret";
    // The same player asking again gets a second token, not the first one repeated.
    EXPECT_NE(NewToken(), token);
    EXPECT_EQ(Poll(token).body["Messages"].size(), 0u);

    PushMessage message = Titled("Hello");
    message.Data = {{"kind", "reward"}, {"id", "42"}};
    auto id = Service().Send(token, message);
    ASSERT_TRUE(id);
    Service().Send(token, Titled("Second"));

    auto first = Poll(token).body["Messages"];
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]["MessageId"], *id);
    EXPECT_EQ(first[0]["From"], "orvik-services");
    // JSON objects compare by key, so the order in which the data was filled in does not matter.
    EXPECT_EQ(first[0]["Data"], (json{{"id", "42"}, {"kind", "reward"}}));
    EXPECT_EQ(first[0]["Notification"], (json{{"Title", "Hello"}, {"Body", "body"}}));
    EXPECT_EQ(first[1]["Notification"]["Title"], "Second");
    EXPECT_EQ(Poll(token).body["Messages"].size(), 2u) << "nothing is dropped before it is acknowledged";

    // Acknowledging the first Seq leaves the second message queued. Acknowledging that one empties
    // the queue, as the count from the service confirms.
    auto rest = Poll(token, first[0]["Seq"]).body["Messages"];
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0]["Notification"]["Title"], "Second");
    EXPECT_EQ(Poll(token, rest[0]["Seq"]).body["Messages"].size(), 0u);
    EXPECT_EQ(Service().Queued(token), 0u);

    // An unknown token is an ordinary outcome: false from Send and 410 from a poll, which tells
    // the device that its token is gone.
    EXPECT_FALSE(Service().Send("not-a-token", message));
    auto unknown = Poll("not-a-token");
    EXPECT_EQ(unknown.status, 410);
    EXPECT_EQ(unknown.body["Error"], "UnknownToken");
}

TEST_F(PushServiceTest, IdleTokensAreForgottenWithTheirRegistrationsWhilePollingKeepsOneAlive) {
    auto polled = NewToken("P1");
    auto idle = NewToken("P2");
    ASSERT_TRUE(Service().Register("P1", polled));
    ASSERT_TRUE(Service().Register("P2", idle));
    // Three steps of 6 minutes make 18. The polled token is never idle for more than 6 of its 10
    // minutes, while the other one passes its limit during the second step.
    for (int i = 0; i < 3; ++i) {
        Advance(std::chrono::minutes(6));
        EXPECT_EQ(Poll(polled).status, 200);
    }
    EXPECT_EQ(Poll(idle).status, 410);
    EXPECT_FALSE(Service().RegisteredToken("P2"));
    EXPECT_EQ(Service().RegisteredToken("P1"), polled);
    EXPECT_FALSE(Service().Register("P2", idle)) << "a forgotten token cannot be registered";
}

// Two rules meet here: a token can be registered only by the player it was issued to, and a player
// has one registration, which the latest successful call replaces. Refused calls must leave the
// existing registration as it was.
TEST_F(PushServiceTest, ATokenRegistersOnlyForThePlayerItWasIssuedToAndFollowsItsLatestToken) {
    auto first = NewToken("P1");
    auto second = NewToken("P1");
    auto othersToken = NewToken("P2");
    EXPECT_FALSE(Service().Register("P1", "never-issued"));
    EXPECT_FALSE(Service().Register("", first));
    ASSERT_TRUE(Service().Register("P1", first));
    ASSERT_TRUE(Service().Register("P1", second));
    EXPECT_EQ(Service().RegisteredToken("P1"), second);
    EXPECT_FALSE(Service().Register("P2", second)) << "another player cannot take a device it was not issued";
    EXPECT_FALSE(Service().Register("P1", othersToken));
    EXPECT_EQ(Service().RegisteredToken("P1"), second);
    EXPECT_FALSE(Service().RegisteredToken("P2"));
    ASSERT_TRUE(Service().Register("P2", othersToken));
    // The first token was replaced as the registration but not withdrawn, so its player can go
    // back to it.
    ASSERT_TRUE(Service().Register("P1", first));
    EXPECT_EQ(Service().RegisteredToken("P2"), othersToken) << "registering another token leaves other players alone";
}

// Ten thousand tokens were enough to push every registered device out.
TEST_F(PushServiceTest, NoFloodOfTokenRequestsRemovesAnotherPlayersRegistration) {
    options.tokenIdleLifetime = std::chrono::hours(1);
    auto p1 = NewToken("P1");
    auto p2 = NewToken("P2");
    ASSERT_TRUE(Service().Register("P1", p1));
    ASSERT_TRUE(Service().Register("P2", p2));
    // Makes these two tokens the longest idle of all. If idleness alone decided, they would be the
    // first to go in the flood below.
    Advance(std::chrono::seconds(1));

    // Without a ticket the backend accepts, nothing is issued at all.
    for (const std::string ticket : {"", "forged", "ticket-"}) {
        auto refused = AskForToken(ticket);
        EXPECT_EQ(refused.status, 401) << ticket;
        EXPECT_EQ(refused.body["Error"], "NotAuthenticated") << ticket;
    }
    // One authenticated player asking again and again makes room among its own tokens only.
    std::vector<std::string> flood;
    // One request more than the whole table holds, so the flood would have to push other players
    // out if room were made from the common pool.
    for (std::size_t i = 0; i < options.maxTokens + 1; ++i) {
        auto answer = AskForToken("ticket-P3");
        ASSERT_EQ(answer.status, 200) << i;
        flood.push_back(answer.body["Token"]);
    }
    EXPECT_EQ(Service().RegisteredToken("P1"), p1);
    EXPECT_EQ(Service().RegisteredToken("P2"), p2);
    EXPECT_EQ(Poll(p1).status, 200);
    EXPECT_EQ(Poll(p2).status, 200);
    for (std::size_t i = 0; i < flood.size(); ++i) {
        // True for the last maxTokensPerPlayer tokens. With 10 tokens and a limit of 4, i = 6 to 9
        // qualify (6 + 4 >= 10) and 5 does not. Of the older ones, a poll of each thousandth is
        // enough.
        bool newest = i + options.maxTokensPerPlayer >= flood.size();
        if (newest || i % 1000 == 0) EXPECT_EQ(Poll(flood[i]).status, newest ? 200 : 410) << i;
    }
}

// Fills a table of three step by step. While an unregistered token exists, the one idle longest
// makes room for a newcomer; once all three are registered, a new player is turned away, but a
// player at its own limit still trades its old token for a new one.
TEST_F(PushServiceTest, TokensAndQueuesStayWithinTheirBounds) {
    options.maxTokens = 3;
    options.maxTokensPerPlayer = 1;
    options.maxQueuedMessages = 2;
    std::vector<std::string> tokens;
    for (int i = 0; i < 3; ++i) {
        tokens.push_back(NewToken("P" + std::to_string(i)));
        Advance(std::chrono::seconds(1));
    }
    // The tokens are a second apart and P0's is the oldest. Registering it takes it out of the
    // choice, so P1's, the next oldest, goes when P3 asks.
    ASSERT_TRUE(Service().Register("P0", tokens[0]));
    auto fourth = NewToken("P3");
    EXPECT_EQ(Poll(tokens[1]).status, 410) << "the unregistered token idle longest made room";
    EXPECT_EQ(Poll(tokens[0]).status, 200) << "a registration, however idle, never makes room";
    EXPECT_EQ(Poll(fourth).status, 200);
    EXPECT_EQ(Service().RegisteredToken("P0"), tokens[0]);

    ASSERT_TRUE(Service().Register("P2", tokens[2]));
    ASSERT_TRUE(Service().Register("P3", fourth));
    auto full = AskForToken("ticket-P4");
    EXPECT_EQ(full.status, 503) << "every live token is registered";
    EXPECT_EQ(full.body["Error"], "TooManyTokens");
    EXPECT_FALSE(Service().IssueToken("P4"));
    // With a limit of one token per player, P3's new token replaces its old one even though that
    // was registered. The registration goes with it, so the device has to register again.
    auto own = NewToken("P3");
    EXPECT_FALSE(own.empty()) << "a player at its own limit makes room among its own tokens";
    EXPECT_EQ(Poll(fourth).status, 410);
    EXPECT_FALSE(Service().RegisteredToken("P3"));
    EXPECT_EQ(Service().RegisteredToken("P2"), tokens[2]);
    fourth = own;

    // Room for two: the third message pushes out "one", and a poll finds "two" and "three".
    for (auto title : {"one", "two", "three"}) Service().Send(fourth, Titled(title));
    auto messages = Poll(fourth).body["Messages"];
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["Notification"]["Title"], "two") << "the oldest undelivered message went first";

    // Each message breaks one limit by the smallest step: one character too many, one entry too
    // many (the loop runs up to and including the maximum), an empty key. Bad content throws,
    // unlike an unknown token, for which Send returns false.
    PushMessage tooLong = Titled(std::string(PushService::MaxTitleLength + 1, 't'));
    EXPECT_THROW(Service().Send(fourth, tooLong), std::invalid_argument);
    PushMessage tooMany;
    for (std::size_t i = 0; i <= PushService::MaxDataEntries; ++i) tooMany.Data["k" + std::to_string(i)] = "v";
    EXPECT_THROW(Service().Send(fourth, tooMany), std::invalid_argument);
    PushMessage emptyKey;
    emptyKey.Data[""] = "v";
    EXPECT_THROW(Service().Send(fourth, emptyKey), std::invalid_argument);
}

TEST_F(PushServiceTest, SendingOverHttpNeedsTheServerKeyAndOneTarget) {
    auto token = NewToken();
    ASSERT_TRUE(Service().Register("P1", token));
    json toToken = {{"Token", token}, {"Notification", {{"Title", "T"}, {"Body", "B"}}}};

    struct Case {
        const char* name;
        json body;
        std::string key;
        int status;
    };
    // One wrong key has the right length and a different last character, the other begins with the
    // whole right key, so neither length nor a matching prefix may let a caller in. The remaining
    // cases carry the right key and differ in target or content.
    std::vector<Case> cases{
        {"no key", toToken, "", 401},
        {"a wrong key", toToken, "server-kez", 401},
        {"a key of another length", toToken, "server-key-2", 401},
        {"to the token", toToken, "server-key", 200},
        {"to the player", {{"PlayerId", "P1"}, {"Data", {{"k", "v"}}}}, "server-key", 200},
        {"to a player without a token", {{"PlayerId", "P9"}}, "server-key", 404},
        {"to a token never issued", {{"Token", "nope"}}, "server-key", 404},
        {"to both", {{"Token", token}, {"PlayerId", "P1"}}, "server-key", 400},
        {"to nobody", {{"Data", {{"k", "v"}}}}, "server-key", 400},
        {"data that is not text", {{"Token", token}, {"Data", {{"k", 1}}}}, "server-key", 400},
        {"a body too long", {{"Token", token}, {"Notification", {{"Body", std::string(PushService::MaxBodyLength + 1, 'b')}}}},
         "server-key", 400},
    };
    for (const auto& c : cases) EXPECT_EQ(SendOverHttp(c.body, c.key).status, c.status) << c.name;
    // Just the two accepted sends are queued, one by token and one by player, since P1's
    // registration leads to the same token. The refused ones left nothing behind.
    EXPECT_EQ(Service().Queued(token), 2u);

    options.serverKey.clear();
    // The next call builds a service with the empty key. An empty header then equals the
    // configured key and must be refused all the same.
    service.reset();
    EXPECT_EQ(SendOverHttp(toToken, "").status, 401) << "without a key of its own the service sends for nobody";
}

TEST_F(PushServiceTest, RequestsOfTheWrongFormAreRefused) {
    auto token = NewToken();
    struct Case {
        const char* name;
        std::string method, path, body;
        int status;
    };
    // The path is judged before the method: 404 for an unknown path, 405 for a known one. After
    // has to be a whole number from 0 up, and an overlong token is a malformed request (400), not
    // an unknown one (410).
    std::vector<Case> cases{
        {"an unknown path", "POST", "/push/other", "{}", 404},
        {"a GET", "GET", "/push/tokens", "", 405},
        {"text that is not JSON", "POST", "/push/messages", "{", 400},
        {"an array", "POST", "/push/messages", "[]", 400},
        {"too deep", "POST", "/push/messages", R"({"a":{"b":{"c":{"d":{"e":1}}}}})", 400},
        {"no token", "POST", "/push/messages", R"({"After":0})", 400},
        {"a negative After", "POST", "/push/messages", json{{"Token", token}, {"After", -1}}.dump(), 400},
        {"a fractional After", "POST", "/push/messages", json{{"Token", token}, {"After", 1.5}}.dump(), 400},
        {"a long token", "POST", "/push/messages", json{{"Token", std::string(200, 'a')}}.dump(), 400},
    };
    for (const auto& c : cases) EXPECT_EQ(Post(c.path, c.body, {}, c.method).status, c.status) << c.name;
}

// The tool's way in: over HTTP, with the key the running service left in its data folder.
TEST_F(PushServiceTest, TheSenderReachesARunningServiceWithTheKeyOfItsDataFolder) {
    Platform::Core::Debug::SetConsoleEnabled(false);
    Orvik::Testing::TempDir data;
    options.serverKey = "a-key-from-the-folder";
    ASSERT_TRUE(PushSender::WriteServerKey(data.path(), options.serverKey));
    // Exactly read and write for the owner: the file holds the key that allows sending, so other
    // accounts on the machine must not read it.
    EXPECT_EQ(std::filesystem::status(PushSender::ServerKeyPath(data.path())).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The sender makes real HTTP requests, so here the service has to listen.
    Service().Start();
    auto token = Service().IssueToken("P1").value();
    ASSERT_TRUE(Service().Register("P1", token));

    // Addressed by player with no token: the service finds the token through P1's registration.
    // The key is read back from the folder, which covers both halves of the hand-over.
    auto sent = PushSender::Send(Service().BaseUrl(), PushSender::ReadServerKey(data.path()), std::nullopt, "P1", Titled("Hi"));
    EXPECT_TRUE(sent.Sent()) << sent.error;
    EXPECT_EQ(Service().Queued(token), 1u);

    auto refused = PushSender::Send(Service().BaseUrl(), "wrong", token, std::nullopt, Titled("Hi"));
    EXPECT_FALSE(refused.Sent());
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(refused.error, "Sending needs the service's server key");
    // An address that gives no answer has to come back as a result that was not sent, without an
    // exception. In the same way a missing folder yields an empty key.
    EXPECT_FALSE(PushSender::Send("127.0.0.1:1", "k", token, std::nullopt, Titled("Hi")).Sent());
    EXPECT_EQ(PushSender::ReadServerKey(data.path() + "/missing"), "");
    Service().Stop();
    Platform::Core::Debug::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace Orvik::Services::Push
