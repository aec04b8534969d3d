/*
 * Runs the push client against a real service on loopback. Subscribing starts the client, which
 * uses the player's ticket to get a token; messages sent to that token on the service come back
 * through polling and are raised to subscribers. Since the answers cross real sockets, tests wait
 * for a condition with RunUntil and use fixed frame counts to show that nothing more happens. Time
 * on the service side moves when a test changes now, and logging in or out is a change of ticket.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/push/PushMessaging.h"
#include "services/push/PushService.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Platform::Push::MessageReceivedEventArgs;
using Platform::Push::PushMessaging;
using Platform::Push::TokenReceivedEventArgs;
namespace Service = Orvik::Services::Push;

// The push service on loopback, on a clock the test steps, and the client configured for it. The
// device is logged in as "device-player" with the ticket "ticket-device" unless a test says otherwise.
class PushMessagingTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Several tests provoke warnings on purpose; they are read from the capture instead of the
        // console.
        Platform::Core::Debug::SetConsoleEnabled(false);
        log = std::make_unique<Platform::Core::LogCapture>();
        Service::PushServiceOptions options;
        // Goes with the 11 minute step in the forgotten token test, which must exceed it.
        options.tokenIdleLifetime = std::chrono::minutes(10);
        // Reads now on each call, so adding to it moves the service's time. It is atomic, so a
        // test can step it while the service reads.
        options.clock = [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(now.load())); };
        service = std::make_unique<Service::PushService>(options);
        service->SetPlayerAuthenticator([](std::string_view ticket) -> std::optional<std::string> {
            if (ticket == "ticket-device") return "device-player";
            // Any other ticket names no player, which the client sees as status 401.
            return std::nullopt;
        });
        service->Start();
        // The ticket is read through the fixture on each call, so a test can change it without
        // configuring again.
        PushMessaging::Configure({service->BaseUrl(), 0.5, [this] { return ticket; }});
    }
    // Takes things down from the client to the service: handlers first, as they write to this
    // fixture, then polling and the engine, and the service after them. The empty configuration
    // drops the ticket callback, which captures this and would otherwise outlive the fixture in
    // static state.
    void TearDown() override {
        for (auto& s : subscriptions) s->Dispose();
        PushMessaging::Stop();
        engine.reset();
        service.reset();
        PushMessaging::Configure({});
        log.reset();
        Platform::Core::Debug::SetConsoleEnabled(true);
        EngineFixture::TearDown();
    }

    // The handles are kept in subscriptions so that TearDown can dispose them.
    void Listen() {
        subscriptions.push_back(PushMessaging::TokenReceived().Subscribe([this](const TokenReceivedEventArgs& e) { tokens.push_back(e.Token); }));
        subscriptions.push_back(
            PushMessaging::MessageReceived().Subscribe([this](const MessageReceivedEventArgs& e) { messages.push_back(e.Message.MessageId); }));
    }

    static Service::PushMessage Titled(const std::string& title) {
        Service::PushMessage message;
        message.Notification = Service::PushNotificationContent{title, "body"};
        message.Data = {{"k", "v"}};
        return message;
    }

    std::unique_ptr<Service::PushService> service;
    std::unique_ptr<Platform::Core::LogCapture> log;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
    std::vector<std::string> tokens;
    std::vector<std::string> messages;
    // Milliseconds since the epoch, as the service's clock above converts them.
    std::atomic<std::int64_t> now{1767225600000};
    std::string ticket = "ticket-device";
};

TEST_F(PushMessagingTest, TheFirstSubscriptionStartsItAndMessagesToItsTokenArriveOnce) {
    EXPECT_FALSE(PushMessaging::IsRunning());
    std::vector<Platform::Push::PushMessage> received;
    // Subscribing to messages alone is enough to start the client; the token subscription follows
    // later.
    subscriptions.push_back(PushMessaging::MessageReceived().Subscribe([&](const MessageReceivedEventArgs& e) { received.push_back(e.Message); }));
    EXPECT_TRUE(PushMessaging::IsRunning());
    subscriptions.push_back(PushMessaging::TokenReceived().Subscribe([this](const TokenReceivedEventArgs& e) { tokens.push_back(e.Token); }));
    ASSERT_TRUE(RunUntil([&] { return !tokens.empty(); }, 100'000));

    auto id = service->Send(tokens[0], Titled("Hello"));
    ASSERT_TRUE(id);
    ASSERT_TRUE(RunUntil([&] { return !received.empty(); }, 100'000));
    EXPECT_EQ(received[0].MessageId, *id);
    EXPECT_EQ(received[0].From, "orvik-services");
    EXPECT_EQ(received[0].Data.at("k"), "v");
    ASSERT_TRUE(received[0].Notification);
    EXPECT_EQ(received[0].Notification->Title, "Hello");
    ASSERT_TRUE(RunUntil([&] { return service->Queued(tokens[0]) == 0; }, 100'000)) << "the next poll acknowledges it";
    // The message has been acknowledged by now, so further polls must not bring it or the token
    // again.
    RunFrames(200);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(tokens.size(), 1u);
}

TEST_F(PushMessagingTest, ATokenIsAskedForOnlyWithTheTicketOfALoggedInPlayer) {
    ticket.clear();
    Listen();
    RunFrames(60 * 3);
    EXPECT_TRUE(tokens.empty());
    // An empty ticket must hold the request back altogether; a refused request would have left a
    // line in the log.
    EXPECT_EQ(log->Count("[PushMessaging]"), 0) << "nobody logged in yet is no failure";

    ticket = "ticket-of-nobody";
    // The refusal comes over a real socket: on a busy machine it may take more than a few frames.
    const char* refused = "[PushMessaging] The push service did not answer (status 401)";
    EXPECT_TRUE(RunUntil([&] { return log->Count(refused) >= 1; }, 100'000));
    EXPECT_TRUE(tokens.empty());
    EXPECT_EQ(log->Count(refused), 1);

    ticket = "ticket-device";
    ASSERT_TRUE(RunUntil([&] { return tokens.size() == 1; }, 100'000));
    // Registering succeeds for this player, which shows whom the service issued the token to.
    EXPECT_TRUE(service->Register("device-player", tokens[0])) << "the token is the logged-in player's";
}

TEST_F(PushMessagingTest, ATokenTheServiceForgotIsReplacedAndRaisedAgain) {
    Listen();
    ASSERT_TRUE(RunUntil([&] { return tokens.size() == 1; }, 100'000));
    // Adds 660,000 ms, past the idle lifetime of 600,000 ms, so the service drops the token and
    // the client has to fetch another.
    now += std::chrono::milliseconds(std::chrono::minutes(11)).count();
    ASSERT_TRUE(RunUntil([&] { return tokens.size() == 2; }, 100'000));
    EXPECT_NE(tokens[1], tokens[0]);
    ASSERT_TRUE(service->Send(tokens[1], Titled("After")));
    // The old token is refused outright, so its message cannot turn up among those counted below.
    EXPECT_FALSE(service->Send(tokens[0], Titled("Lost")));
    ASSERT_TRUE(RunUntil([&] { return messages.size() == 1; }, 100'000));
}

TEST_F(PushMessagingTest, ASubscriberThatThrowsDoesNotStopTheOthersNorThePolling) {
    // Subscribed ahead of Listen, so the recording handler stands behind the one that throws.
    subscriptions.push_back(PushMessaging::MessageReceived().Subscribe([](const MessageReceivedEventArgs&) {
        throw std::runtime_error("a handler failed");
    }));
    Listen();
    ASSERT_TRUE(RunUntil([&] { return !tokens.empty(); }, 100'000));
    service->Send(tokens[0], Titled("one"));
    ASSERT_TRUE(RunUntil([&] { return messages.size() == 1; }, 100'000));
    // The second message shows that polling went on after the exception.
    service->Send(tokens[0], Titled("two"));
    ASSERT_TRUE(RunUntil([&] { return messages.size() == 2; }, 100'000));
    EXPECT_TRUE(log->Contains("a handler failed"));
}

TEST_F(PushMessagingTest, AnUnreachableServiceIsRetriedQuietlyUntilStopped) {
    // Stopped before the client starts, so no attempt can succeed.
    service->Stop();
    Listen();
    // Long enough for repeated attempts, which together may log a single warning.
    RunFrames(60 * 20);
    EXPECT_TRUE(tokens.empty());
    EXPECT_EQ(log->Count("[PushMessaging] The push service did not answer"), 1) << "one warning for a run of failures";
    PushMessaging::Stop();
    EXPECT_FALSE(PushMessaging::IsRunning());
    RunFrames(60);

    // Without a service address, a new subscription must leave the client stopped.
    PushMessaging::Configure({});
    Listen();
    EXPECT_FALSE(PushMessaging::IsRunning()) << "no service configured: nothing to start";
}

}  // namespace
