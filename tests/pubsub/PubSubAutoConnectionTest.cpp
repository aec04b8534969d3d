/*
 * Tests PubSubAutoConnection on its own, without a controller: each test wraps a connection to the
 * real service, a closed port or a scripted server in a holder and counts opens, closes and retry
 * warnings. The warnings are caught by a log sink that compares the exact text, so rewording them
 * in the client breaks the counts here. Retry waits run on game time, which passes only as frames
 * run; 600 frames make ten seconds unless a test sets another frame step. A holder is disposed or
 * let go before its test ends.
 */
#include "platform/core/Debug.h"
#include "services/pubsub/protocol/PubSubAccessToken.h"
#include "services/pubsub/protocol/PubSubClientAddress.h"
#include "src/pubsub/PubSubAutoConnection.h"
#include "tests/platform/pubsub/testing/ScriptedWebSocketServer.h"
#include "tests/pubsub/PubSubClientFixture.h"

namespace Orvik::AzureWebPubSub::Testing {
namespace {

using Platform::Core::Debug;
using Platform::Core::LogEntry;
using Platform::PubSub::Testing::ScriptedPeer;
using Platform::PubSub::Testing::ScriptedWebSocketServer;

class PubSubAutoConnectionTest : public PubSubClientTest {
protected:
    void SetUp() override {
        PubSubClientTest::SetUp();
        // The sink sees every log entry while registered, so retries and exceeded cover all
        // holders of a test, and a test that loops has to clear them itself.
        sink_ = Debug::AddSink([this](const LogEntry& entry) {
            if (entry.message == "Retry to connect PubSub service") retries.push_back(engine->time().frameCount);
            if (entry.message == "Retry count exceeded to MaxRetryCount") ++exceeded;
        });
    }
    void TearDown() override {
        // Removed before the base TearDown, because the sink reads the engine's frame count and
        // the engine is freed there.
        Debug::RemoveSink(sink_);
        PubSubClientTest::TearDown();
    }

    std::string Address(const std::string& hub, const std::string& group) {
        // The token is minted at a fixed time and lives for an hour, so the fixture's clock has to
        // lie within that hour for the service to take it.
        auto now = Services::PubSub::PubSubAccessToken::Clock::time_point(std::chrono::milliseconds(1767225600000));
        auto token = Services::PubSub::PubSubAccessToken::Mint({"P1", hub, group, now + std::chrono::hours(1)}, kSecret, now);
        return Services::PubSub::PubSubClientAddress::Build(pubsub->BaseUrl(), hub, token);
    }
    // Nothing listens on the port, so each try fails quickly and the frames go almost wholly into
    // the waits.
    std::string Unreachable() { return "ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/client/hubs/Lobby"; }
    // Runs frames until the retries stop (the warning), then some more.
    void RunUntilGivenUp(int exceededCount = 1) {
        ASSERT_TRUE(RunUntil([&] { return exceeded >= exceededCount; }, 40'000));
        // Longer than two retry waits of 600 frames, so a try made after giving up would still
        // show in the counts.
        RunFrames(1500);
    }

    std::vector<int> retries;  // the frame of each "Retry to connect" warning
    int exceeded = 0;

private:
    int sink_ = 0;
};

TEST_F(PubSubAutoConnectionTest, OneAttemptAtATimeAndNoneOnAConnectionThatIsNotDisconnected) {
    auto connection = std::make_shared<AzureWebPubSubConnection>(Address("Notification", ""), "Notification", "");
    auto holder = std::make_shared<PubSubAutoConnection>(connection);
    int opens = 0;
    connection->Client()->OnOpen().Add([&] { ++opens; });
    auto first = holder->Connect();
    auto second = holder->Connect();
    // No frame has run since the first Connect, so that attempt is still open and the second call
    // returns finished without starting one.
    EXPECT_TRUE(second.IsCompleted());
    ASSERT_TRUE(Wait([&] { return first.IsCompleted(); }));
    EXPECT_TRUE(connection->IsConnected());
    EXPECT_TRUE(holder->Active());
    holder->Disconnect();
    EXPECT_FALSE(holder->Active());
    // The socket is still closing, which is not yet disconnected. Connect must neither start an
    // attempt nor make the holder active again.
    EXPECT_TRUE(holder->Connect().IsCompleted()) << "closing: nothing";
    EXPECT_FALSE(holder->Active());
    ASSERT_TRUE(Wait([&] { return connection->IsDisconnected(); }));
    // More than one 600-frame wait, long enough for an unwanted retry to open the connection.
    RunFrames(700);
    EXPECT_EQ(opens, 1) << "a Disconnect by the owner does not reconnect";
    EXPECT_TRUE(retries.empty());
}

TEST_F(PubSubAutoConnectionTest, AFailedTryIsRetriedTenSecondsLaterAtMostEighteenTimes) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<AzureWebPubSubConnection>()> make;
    };
    const Case cases[] = {
        {"unreachable", [&] { return std::make_shared<AzureWebPubSubConnection>(Unreachable(), "Lobby", "0"); }},
        // The join never goes out: the open counts as failed, so the limit holds here too.
        {"join not sent",
         [&] {
             // The socket does open, but a join message does not fit into a queue of 8 bytes.
             return std::make_shared<AzureWebPubSubConnection>(Address("Lobby", "0"), "Lobby", "0",
                                                               Platform::PubSub::WebSocketOptions{.maxQueuedBytes = 8});
         }},
    };
    for (const auto& c : cases) {
        retries.clear();
        exceeded = 0;
        auto holder = std::make_shared<PubSubAutoConnection>(c.make());
        int attempts = 0;
        // An attempt shows in one of two ways: as an open when the join cannot be sent, or as an
        // abnormal close, 1006, that carries a reason when the server cannot be reached. Both
        // count into one number so that the cases share the checks below.
        holder->Connection()->Client()->OnOpen().Add([&] { ++attempts; });
        holder->Connection()->Client()->OnClose().Add([&](const auto& e) {
            if (e.Code == 1006 && e.Reason != "") ++attempts;
        });
        holder->Connect().Forget();
        RunUntilGivenUp();
        ASSERT_EQ(retries.size(), 19u) << c.name;  // 18 retries, then the one that gives up
        // Each warning comes with a failure; the next try waits ten seconds of game time after it.
        for (std::size_t i = 1; i < retries.size(); ++i) {
            // At least, not exactly, 600 frames: the wait starts after a failure, and the next try
            // needs some frames of its own to fail.
            EXPECT_GE(retries[i] - retries[i - 1], 600) << c.name << " retry " << i;
        }
        // One first try and 18 retries make 19.
        EXPECT_EQ(attempts, 19) << c.name;
        EXPECT_EQ(holder->RetryCount(), 18);
        // Giving up does not end the holder's activity; in these tests that takes a Disconnect or
        // Dispose.
        EXPECT_TRUE(holder->Active());

        // Given up; an owner's Connect makes one more attempt and nothing after it.
        holder->Connect().Forget();
        RunUntilGivenUp(2);
        EXPECT_EQ(attempts, 20) << c.name;
        EXPECT_EQ(retries.size(), 20u) << c.name;
        holder->Dispose();
    }
}

TEST_F(PubSubAutoConnectionTest, ARetryWaitingWhenTheOwnerLetsGoNeverReopens) {
    for (bool dispose : {false, true}) {
        auto holder =
            std::make_shared<PubSubAutoConnection>(std::make_shared<AzureWebPubSubConnection>(Unreachable(), "Lobby", "0"));
        // A reference of the test's own, so the connection can be checked apart from the holder.
        auto connection = holder->Connection();
        int closes = 0;
        connection->Client()->OnClose().Add([&](const auto&) { ++closes; });
        holder->Connect().Forget();
        ASSERT_TRUE(Wait([&] { return closes == 1; }));
        // Half of the 600-frame wait, which puts the release below in the middle of it.
        RunFrames(300);  // the retry waits
        if (dispose)
            holder->Dispose();
        else
            holder->Disconnect();
        RunFrames(1500);
        EXPECT_FALSE(holder->Active());
        EXPECT_TRUE(connection->IsDisconnected());
        // A reopened try would fail on the closed port and add a second close.
        EXPECT_EQ(closes, 1) << (dispose ? "dispose" : "disconnect");
        // Drops the test's reference and runs a few frames more, so that a wait left behind would
        // resume without its holder.
        holder.reset();
        RunFrames(5);
    }
}

TEST_F(PubSubAutoConnectionTest, EveryLossResetsTheCountSoReconnectingGoesOn) {
    // Accepts each client and closes it at once, so every open is followed by a loss.
    ScriptedWebSocketServer server([](ScriptedPeer& peer) { peer.Close(1001, "bye"); });
    auto holder =
        std::make_shared<PubSubAutoConnection>(std::make_shared<AzureWebPubSubConnection>(server.Url(), "Notification", ""));
    int opens = 0;
    holder->Connection()->Client()->OnOpen().Add([&] { ++opens; });
    holder->Connect().Forget();
    // A count that was not reset would allow 19 attempts, so 21 opens can only be reached if each
    // loss starts it anew.
    ASSERT_TRUE(RunUntil([&] { return opens >= 21; }, 40'000));
    EXPECT_EQ(exceeded, 0);
    EXPECT_LE(holder->RetryCount(), 1);
    holder->Dispose();
}

TEST_F(PubSubAutoConnectionTest, ASilentServerIsFoundLostAndRetriedWithinFortyFiveSeconds) {
    // Accepts, then never answers anything, pings included.
    ScriptedWebSocketServer server([](ScriptedPeer& peer) {
        // Keeps reading so that the client's frames are taken in, and ends when the read comes
        // back empty.
        while (!peer.ReceiveRaw().empty()) {
        }
    });
    // Four frames now make a second of game time, hence the limit of 45 * 4 = 180 frames below.
    clock->SetFrameDelta(0.25);
    // The socket's keep-alive runs on game time here, as the retry's wait does.
    Platform::PubSub::WebSocketOptions options{.clock = [this] {
        return std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(engine->clock().Now())));
    }};
    auto holder = std::make_shared<PubSubAutoConnection>(
        std::make_shared<AzureWebPubSubConnection>(server.Url(), "Notification", "", options));
    auto* socket = holder->Connection()->Client();
    int closes = 0;
    socket->OnClose().Add([&](const auto&) { ++closes; });
    auto connecting = holder->Connect();
    ASSERT_TRUE(Wait([&] { return connecting.IsCompleted(); }));
    ASSERT_TRUE(holder->Connection()->IsConnected());
    double opened = engine->clock().Now();
    // Covers both parts of the time: finding the silent server lost and waiting ten seconds before
    // the socket is connecting again. That leaves about 35 seconds for finding the loss.
    ASSERT_TRUE(RunUntil([&] { return closes == 1 && socket->ReadyState() == Platform::PubSub::WebSocketState::Connecting; },
                         45 * 4));
    EXPECT_LE(engine->clock().Now() - opened, 45.0);
    EXPECT_EQ(retries.size(), 1u);
    // The first connection and the retry; connecting alone would not show that the server was
    // reached.
    EXPECT_TRUE(Wait([&] { return server.Accepted() == 2; })) << "the retry reaches the server";
    holder->Dispose();
}

TEST_F(PubSubAutoConnectionTest, TheConnectStateOfAReadStartsFalseAndPassesChangesOnly) {
    ScriptedWebSocketServer server([](ScriptedPeer& peer) {
        peer.Receive();  // until the client goes
    });
    auto connection = std::make_shared<AzureWebPubSubConnection>(server.Url(), "Notification", "");
    auto holder = std::make_shared<PubSubAutoConnection>(connection);
    std::vector<bool> early, late;
    auto earlySub = holder->OnConnectStateChanged().Subscribe([&](bool v) { early.push_back(v); });
    auto connecting = holder->Connect();
    ASSERT_TRUE(Wait([&] { return connecting.IsCompleted(); }));
    // Subscribed after the connection is up, so this read gets no change to true.
    auto lateSub = holder->OnConnectStateChanged().Subscribe([&](bool v) { late.push_back(v); });
    EXPECT_EQ(early, (std::vector<bool>{false, true}));
    EXPECT_EQ(late, (std::vector<bool>{false})) << "up already, but the read starts false";
    holder->Dispose();
    EXPECT_EQ(early, (std::vector<bool>{false, true, false}));
    // Dispose brings false, but this read last gave false already, so nothing is passed on; the
    // early one had seen true and gets the change.
    EXPECT_EQ(late, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace Orvik::AzureWebPubSub::Testing
