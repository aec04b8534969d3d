/*
 * Drives AzureWebPubSubConnection through opening, joining, sending, closing and disposal. Some
 * tests talk to a scripted server that records the frames it gets, others to the fixture's own
 * pubsub server with a minted token. Watch has to come before the first Run for the signal
 * counters to be complete. Run waits for Connect to finish and turns its outcome into a bool,
 * after which the tests look at the state, the counters and the frames.
 */
#include <mutex>

#include "platform/async/CancellationToken.h"
#include "services/pubsub/protocol/PubSubAccessToken.h"
#include "services/pubsub/protocol/PubSubClientAddress.h"
#include "src/pubsub/AzureWebPubSubConnection.h"
#include "tests/platform/pubsub/testing/ScriptedWebSocketServer.h"
#include "tests/pubsub/PubSubClientFixture.h"

namespace Orvik::AzureWebPubSub::Testing {
namespace {

using Platform::PubSub::Testing::ScriptedPeer;
using Platform::PubSub::Testing::ScriptedWebSocketServer;
using Status = AzureWebPubSubConnectionStatus;

// What a scripted server received, across its thread and the test's.
struct Received {
    void Add(const std::string& frame) {
        std::lock_guard lock(mutex);
        frames.push_back(frame);
    }
    // Gives back a copy made under the lock, so the caller can look through it while the server's
    // thread goes on adding.
    std::vector<std::string> Frames() {
        std::lock_guard lock(mutex);
        return frames;
    }
    std::mutex mutex;
    std::vector<std::string> frames;
};

class AzureWebPubSubConnectionTest : public PubSubClientTest {
protected:
    std::string Address(const std::string& hub, const std::string& group) {
        // A fixed instant instead of the current time: it is handed to Mint and also sets the
        // expiry one hour later.
        auto now = Services::PubSub::PubSubAccessToken::Clock::time_point(std::chrono::milliseconds(1767225600000));
        auto token = Services::PubSub::PubSubAccessToken::Mint({"P1", hub, group, now + std::chrono::hours(1)}, kSecret, now);
        return Services::PubSub::PubSubClientAddress::Build(pubsub->BaseUrl(), hub, token);
    }
    // Counts the connection's two signals.
    void Watch(AzureWebPubSubConnection& connection) {
        // The counters belong to the fixture and are not reset, so they add up over every open of
        // a connection within one test.
        connection.Add(connection.OnConnected().Subscribe([this](const auto&) { ++connected; }));
        connection.Add(connection.OnDisconnected().Subscribe([this](const auto&) { ++disconnected; }));
    }
    // Runs the connection's Connect to its end: true when it succeeded, false when it was cancelled.
    bool Run(AzureWebPubSubConnection& connection) {
        auto task = connection.Connect();
        EXPECT_TRUE(Wait([&] { return task.IsCompleted(); }));
        if (!task.Exception()) return true;
        // Any failure other than a cancellation fails the test here, though Run still returns
        // false. A caller that expects false thereby checks the kind of failure too.
        EXPECT_THROW(std::rethrow_exception(task.Exception()), Platform::Async::OperationCanceledException);
        return false;
    }
    int connected = 0;
    int disconnected = 0;
};

TEST_F(AzureWebPubSubConnectionTest, WithoutAGroupItConnectsWithoutSendingAFrame) {
    // Held by shared pointer and captured by value, so the script on the server's thread keeps it
    // alive by itself.
    auto received = std::make_shared<Received>();
    ScriptedWebSocketServer server([received](ScriptedPeer& peer) {
        for (auto text = peer.Receive(); !text.empty(); text = peer.Receive()) received->Add(text);
    });
    auto connection = std::make_shared<AzureWebPubSubConnection>(server.Url(), "Notification", "");
    Watch(*connection);
    EXPECT_TRUE(connection->IsDisconnected());
    ASSERT_TRUE(Run(*connection));
    EXPECT_TRUE(connection->IsConnected());
    EXPECT_EQ(connected, 1);
    // A frame sent by mistake would arrive a little after Connect ends, so some time passes before
    // the list is checked to be empty.
    RunFrames(20);
    EXPECT_TRUE(received->Frames().empty());
}

TEST_F(AzureWebPubSubConnectionTest, EachOpenStartsTheAckIdsAtZero) {
    auto received = std::make_shared<Received>();
    ScriptedWebSocketServer server([received](ScriptedPeer& peer) {
        // The first open delivers two frames, the join and the send, and is then closed by the
        // server. The second delivers its join alone, which makes three in the list.
        for (int i = 0; i < 2; ++i) received->Add(peer.Receive());
        peer.Close(1000, "done");
    });
    auto connection = std::make_shared<AzureWebPubSubConnection>(server.Url(), "Team", "team-1");
    Watch(*connection);
    ASSERT_TRUE(Run(*connection));
    // Connect has finished by now, so the join has already taken id 0 and this send gets 1.
    auto send = connection->SendToGroup("team-1", std::string(R"({"Type":"GroupMessage","Message":"m"})"));
    ASSERT_TRUE(Wait([&] { return connection->IsDisconnected(); }));
    EXPECT_TRUE(send.IsCompleted() && !send.Exception());
    EXPECT_EQ(disconnected, 1);
    ASSERT_TRUE(Run(*connection));
    // The reopened connection's join reaches the list on the server's thread, possibly after
    // Connect has ended on this side, hence the wait.
    ASSERT_TRUE(Wait([&] { return received->Frames().size() == 3; }));
    auto frames = received->Frames();
    EXPECT_EQ(frames[0], R"({"type":"joinGroup","group":"team-1","ackId":0})");
    EXPECT_EQ(frames[1],
              R"({"type":"sendToGroup","group":"team-1","ackId":1,"noEcho":false,"dataType":"json",)"
              R"("data":{"Type":"GroupMessage","Message":"m"}})");
    EXPECT_EQ(frames[2], R"({"type":"joinGroup","group":"team-1","ackId":0})") << "a reopen starts again at 0";
    EXPECT_EQ(connected, 2);
}

TEST_F(AzureWebPubSubConnectionTest, ADisconnectIsSignalledOnceAndADisposeNotAtAll) {
    auto connection = std::make_shared<AzureWebPubSubConnection>(Address("Notification", ""), "Notification", "");
    Watch(*connection);
    connection->Disconnect();  // disconnected: nothing
    EXPECT_TRUE(connection->IsDisconnected());
    ASSERT_TRUE(Run(*connection));
    connection->Disconnect();
    // Disconnect merely starts the close: the status stays at Closing until it is complete, and
    // the signal is counted once after that.
    EXPECT_EQ(connection->Status(), Status::Closing);
    connection->Disconnect();  // closing: nothing more
    ASSERT_TRUE(Wait([&] { return connection->IsDisconnected(); }));
    // Leaves time for a second signal to show up, should the repeated Disconnect have caused one.
    RunFrames(10);
    EXPECT_EQ(disconnected, 1);

    ASSERT_TRUE(Run(*connection));
    connection->Dispose();
    // Dispose takes effect at once on this side, with the client gone as well. The server notices
    // later, so its connection count is waited for.
    EXPECT_TRUE(connection->IsDisconnected());
    EXPECT_EQ(connection->Client(), nullptr);
    ASSERT_TRUE(Wait([&] { return pubsub->ConnectionCount() == 0; }));
    RunFrames(10);
    // Still the 1 from the Disconnect above, while `connected` has counted both opens.
    EXPECT_EQ(disconnected, 1);
    EXPECT_EQ(connected, 2);
}

TEST_F(AzureWebPubSubConnectionTest, AnOpenThatFailsEndsConnectCancelledAndSignalsNothing) {
    auto connection = std::make_shared<AzureWebPubSubConnection>(
        "ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/client/hubs/Lobby", "Lobby", "0");
    Watch(*connection);
    // A refused connection reaches the caller as a cancelled Connect, not as a network error; Run
    // checks the exception type.
    EXPECT_FALSE(Run(*connection));
    EXPECT_TRUE(connection->IsDisconnected());
    EXPECT_EQ(connected + disconnected, 0);
}

TEST_F(AzureWebPubSubConnectionTest, AJoinThatDoesNotGoOutClosesTheSocketQuietly) {
    // The join frame is larger than the socket may queue, so it is never sent.
    auto connection = std::make_shared<AzureWebPubSubConnection>(Address("Lobby", "0"), "Lobby", "0",
                                                                 Platform::PubSub::WebSocketOptions{.maxQueuedBytes = 8});
    Watch(*connection);
    // The address is valid and the socket opens. Connect fails at the join, which is sent because
    // the group "0" is not empty, and its frame is far longer than 8 bytes.
    EXPECT_FALSE(Run(*connection));
    EXPECT_TRUE(connection->IsDisconnected());
    // Unlike after Dispose, the client is still there and can be asked for its state.
    EXPECT_EQ(connection->Client()->ReadyState(), Platform::PubSub::WebSocketState::Closed);
    ASSERT_TRUE(Wait([&] { return pubsub->ConnectionCount() == 0; }));
    RunFrames(10);
    EXPECT_EQ(connected + disconnected, 0);
}

TEST_F(AzureWebPubSubConnectionTest, SendingOnAClosedSocketIsAnInvalidOperation) {
    auto connection = std::make_shared<AzureWebPubSubConnection>(Address("Team", "g"), "Team", "g");
    auto send = connection->SendToGroup("g", std::string("{}"));
    // The connection was never opened. The error does not leave SendToGroup as a throw but sits in
    // the returned task, which is complete at once.
    ASSERT_TRUE(send.IsCompleted());
    try {
        std::rethrow_exception(send.Exception());
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The current state of the connection is not Open.");
    }
}

}  // namespace
}  // namespace Orvik::AzureWebPubSub::Testing
