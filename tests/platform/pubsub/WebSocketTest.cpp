/*
 * Runs a websocket client against scripted servers on loopback and checks the exact list of events
 * it raises, from opening through messages to errors and the close. The tests pump engine frames
 * until a condition holds, since events and send results reach the caller on frames. Network
 * traffic needs real time, while the keep-alive and close deadlines can follow a clock stepped by
 * hand, so long waits cost nothing and are met to the millisecond.
 */
#include <utility>

#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "tests/platform/pubsub/testing/ScriptedWebSocketServer.h"
#include "tests/platform/pubsub/testing/RecordingWebSocket.h"
#include "tests/testing/EngineFixture.h"

namespace Platform::PubSub::Testing {
namespace {

using Strings = std::vector<std::string>;

// Keeps the connection until the client ends it, echoing what it gets.
void Echo(ScriptedPeer& peer) {
    // An empty result ends the loop, so an empty message would not be echoed either.
    for (auto text = peer.Receive(); !text.empty(); text = peer.Receive()) peer.Send(text);
}

// A loopback port on which nothing listens.
std::uint16_t ClosedPort() {
    // Port 0 makes the system pick a free port. The acceptor closes when the function returns, so
    // a later connection to that port is refused.
    boost::asio::io_context ioc;
    boost::asio::ip::tcp::acceptor acceptor(ioc, {boost::asio::ip::make_address("127.0.0.1"), 0});
    return acceptor.local_endpoint().port();
}

using namespace std::chrono_literals;

// Keeps the connection without ever answering: what comes in is read raw and counted, so pings go
// unanswered; ends when the client ends the TCP connection.
ScriptedWebSocketServer::Script SwallowAfter(std::string sent, std::shared_ptr<std::atomic<int>> received) {
    // The counter is shared because the script and the test both use it while the connection
    // lives. It counts raw reads, not frames, so tests only ask whether it is still zero.
    return [sent = std::move(sent), received](ScriptedPeer& peer) {
        if (!sent.empty()) peer.SendRaw(sent);
        while (!peer.ReceiveRaw().empty()) ++*received;
    };
}

// The keep-alive and close deadlines' clock, stepped by the test.
struct WebSocketTestClock {
    // Held by shared pointer so that a function from Source(), even one copied into a socket's
    // options, sees later calls of Advance().
    std::shared_ptr<std::chrono::steady_clock::time_point> now = std::make_shared<std::chrono::steady_clock::time_point>();
    std::function<std::chrono::steady_clock::time_point()> Source() const {
        return [now = now] { return *now; };
    }
    void Advance(std::chrono::milliseconds step) { *now += step; }
};

class WebSocketTest : public Orvik::Testing::EngineFixture {
protected:
    bool Wait(const std::function<bool()>& predicate) { return RunUntil(predicate, 2'000'000); }
    // Runs frames for a stretch of real time, so that a loopback answer surely arrived.
    void RunFor(std::chrono::milliseconds span) {
        // Measured on the real clock: the stepped one can stand still while bytes cross the
        // loopback.
        auto until = std::chrono::steady_clock::now() + span;
        RunUntil([&] { return std::chrono::steady_clock::now() >= until; }, 2'000'000);
    }
};

// The server closes straight after sending, so the close may arrive while messages still wait to
// be raised; it must not overtake them.
TEST_F(WebSocketTest, FramesThatCameBeforeTheCloseAreRaisedBeforeIt) {
    ScriptedWebSocketServer server([](ScriptedPeer& peer) {
        for (const char* text : {"one", "two", "three"}) peer.Send(text);
        peer.Close(1000, "bye");
    });
    RecordingWebSocket client(server.Url());
    client.Open();
    ASSERT_TRUE(Wait([&] { return client.IsClosed(); }));
    EXPECT_EQ(client.events, (Strings{"open", "one", "two", "three", "close 1000"}));
    EXPECT_EQ(client.closeReason, "bye");
    EXPECT_EQ(client.socket.Protocol(), "json.webpubsub.azure.v1");
    EXPECT_EQ(client.socket.ReadyState(), WebSocketState::Closed);
}

TEST_F(WebSocketTest, SendsReportWhetherTheyWentOut) {
    ScriptedWebSocketServer server(Echo);
    RecordingWebSocket client(server.Url());
    // The inner catch checks the message and throws again, so that the outer macro can still check
    // the type.
    EXPECT_THROW(
        {
            try {
                client.Send("too early");
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "The current state of the connection is not Open.");
                throw;
            }
        },
        std::logic_error);
    client.Open();
    ASSERT_TRUE(Wait([&] { return client.IsOpen(); }));
    client.Send("a");
    client.Send("b");
    ASSERT_TRUE(Wait([&] { return client.events.size() == 3; }));
    EXPECT_EQ(client.events, (Strings{"open", "a", "b"}));
    EXPECT_EQ(client.sendResults, (std::vector<bool>{true, true}));
    client.socket.CloseAsync();
    // The state changes inside the call; the close event follows later, on a frame.
    EXPECT_EQ(client.socket.ReadyState(), WebSocketState::Closing);
    ASSERT_TRUE(Wait([&] { return client.IsClosed(); }));
    EXPECT_EQ(client.closeCode, 1000);

    RecordingWebSocket bounded(server.Url(), {"json.webpubsub.azure.v1"}, {.maxQueuedBytes = 4});
    bounded.Open();
    ASSERT_TRUE(Wait([&] { return bounded.IsOpen(); }));
    // Five bytes exceed the four-byte queue and are refused, while four fit exactly. The refused
    // send takes no room and leaves the connection open for the next.
    bounded.Send("12345");
    bounded.Send("1234");
    ASSERT_TRUE(Wait([&] { return bounded.sendResults.size() == 2; }));
    EXPECT_EQ(bounded.sendResults, (std::vector<bool>{false, true}));
}

TEST_F(WebSocketTest, AFailedOpenRaisesAnErrorThenOneClose) {
    struct Case {
        const char* name;
        std::string url;
        std::string error;
    };
    ScriptedWebSocketServer noProtocol(Echo, {.chosenProtocol = ""});
    ScriptedWebSocketServer otherProtocol(Echo, {.chosenProtocol = "another"});
    const Case cases[] = {
        {"refused", "ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/", "Connection refused"},
        {"no subprotocol chosen", noProtocol.Url(), "The server did not accept the subprotocol"},
        {"another subprotocol", otherProtocol.Url(), ""},
        {"not a websocket address", "http://127.0.0.1:1/", "Unsupported address"},
    };
    for (const auto& c : cases) {
        RecordingWebSocket client(c.url);
        client.Open();
        ASSERT_TRUE(Wait([&] { return client.IsClosed(); })) << c.name;
        ASSERT_EQ(client.events.size(), 2u) << c.name;
        EXPECT_EQ(client.events[0].rfind("error: ", 0), 0u) << c.name;
        // A row without an expected text, as for the server that picks another subprotocol, leaves
        // the wording unchecked; that an error came first is still required.
        if (!c.error.empty()) {
            EXPECT_EQ(client.LastError(), c.error) << c.name;
        }
        EXPECT_EQ(client.events[1], "close 1006") << c.name;
    }
}

TEST_F(WebSocketTest, AClosedSocketOpensAgain) {
    ScriptedWebSocketServer server([](ScriptedPeer& peer) { peer.Close(1001, "going"); });
    RecordingWebSocket client(server.Url());
    client.Open();
    ASSERT_TRUE(Wait([&] { return client.IsClosed(); }));
    client.Open();
    EXPECT_EQ(client.socket.ReadyState(), WebSocketState::Connecting);
    client.Open();  // already opening: nothing more
    ASSERT_TRUE(Wait([&] { return client.events.size() == 4; }));
    EXPECT_EQ(client.events, (Strings{"open", "close 1001", "open", "close 1001"}));
    // Three calls to Open made two connections: the one during Connecting started nothing.
    EXPECT_EQ(server.Accepted(), 2);
}

TEST_F(WebSocketTest, ClosingWhileOpeningEndsWithOneCloseAndNoOpen) {
    // Accepts the TCP connection but never answers the upgrade.
    boost::asio::io_context ioc;
    // The system completes the TCP handshake for a listening socket even though accept is never
    // called, so the client connects and then waits for an upgrade reply that does not come.
    boost::asio::ip::tcp::acceptor silent(ioc, {boost::asio::ip::make_address("127.0.0.1"), 0});
    RecordingWebSocket client("ws://127.0.0.1:" + std::to_string(silent.local_endpoint().port()) + "/");
    client.Open();
    RunFrames(3);
    client.socket.CloseAsync();
    ASSERT_TRUE(Wait([&] { return client.IsClosed(); }));
    // A close the caller asked for raises no error, in contrast to the timeout in the next test.
    EXPECT_EQ(client.events, (Strings{"close 1006"}));
}

TEST_F(WebSocketTest, AnOpenThatTakesTooLongFails) {
    boost::asio::io_context ioc;
    boost::asio::ip::tcp::acceptor silent(ioc, {boost::asio::ip::make_address("127.0.0.1"), 0});
    RecordingWebSocket client("ws://127.0.0.1:" + std::to_string(silent.local_endpoint().port()) + "/", {"p"},
                              {.openTimeout = std::chrono::milliseconds(100)});
    client.Open();
    ASSERT_TRUE(Wait([&] { return client.IsClosed(); }));
    EXPECT_EQ(client.events, (Strings{"error: The connection timed out", "close 1006"}));
}

TEST_F(WebSocketTest, ASynchronousCloseRaisesNothingAndAnswersWaitingSendsOnTheNextFrame) {
    ScriptedWebSocketServer server(Echo);
    RecordingWebSocket client(server.Url());
    client.Open();
    ASSERT_TRUE(Wait([&] { return client.IsOpen(); }));
    client.Send("never answered");
    client.socket.Close();
    EXPECT_EQ(client.socket.ReadyState(), WebSocketState::Closed);
    // Answering inside Close would run the caller's callback in the middle of its own call.
    EXPECT_TRUE(client.sendResults.empty()) << "not inside Close";
    RunFrames(2);
    EXPECT_EQ(client.sendResults, (std::vector<bool>{false}));
    RunFrames(30);
    EXPECT_EQ(client.events, (Strings{"open"}));
}

TEST_F(WebSocketTest, ASilentServerIsPingedAfterFifteenSecondsAndLostTenSecondsLater) {
    auto received = std::make_shared<std::atomic<int>>(0);
    ScriptedWebSocketServer server(SwallowAfter({}, received));
    WebSocketTestClock clock;
    RecordingWebSocket client(server.Url(), {"json.webpubsub.azure.v1"}, {.clock = clock.Source()});
    client.Open();
    ASSERT_TRUE(Wait([&] { return client.IsOpen(); }));
    // Each limit is approached to one millisecond short and then met: 14,999 + 1 = 15,000 ms
    // brings the ping, and 9,999 + 1 = 10,000 ms more brings the loss.
    clock.Advance(14'999ms);
    RunFor(50ms);
    EXPECT_EQ(*received, 0) << "no ping before 15 s of silence";
    clock.Advance(1ms);
    ASSERT_TRUE(Wait([&] { return *received > 0; })) << "the ping";
    clock.Advance(9'999ms);
    RunFrames(3);
    EXPECT_FALSE(client.IsClosed());
    clock.Advance(1ms);
    ASSERT_TRUE(Wait([&] { return client.IsClosed(); }));
    EXPECT_EQ(client.events, (Strings{"open", "error: The server stopped answering", "close 1006"}));
    RunFrames(10);
    EXPECT_EQ(client.events.size(), 3u);
    // The new connection has to start its silence count afresh, or the old deadline would end it
    // at once.
    client.Open();
    ASSERT_TRUE(Wait([&] { return client.IsOpen(); })) << "the socket opens again";
}

TEST_F(WebSocketTest, AServerThatAnswersPingsKeepsTheConnection) {
    ScriptedWebSocketServer server(Echo);
    WebSocketTestClock clock;
    RecordingWebSocket client(server.Url(), {"json.webpubsub.azure.v1"}, {.clock = clock.Source()});
    client.Open();
    ASSERT_TRUE(Wait([&] { return client.IsOpen(); }));
    for (int ping = 1; ping <= 2; ++ping) {
        // In each round 15 s bring a ping, its pong arrives, and 10 s more would lose the
        // connection if the pong had not been noted. Ten seconds after a pong no new ping is due,
        // so the count stays equal to the round.
        clock.Advance(15s);
        ASSERT_TRUE(Wait([&] { return server.Pings() == ping; })) << ping;
        RunFor(200ms);  // the pong
        clock.Advance(10s);
        RunFrames(3);
        EXPECT_TRUE(client.IsOpen()) << ping;
    }
    EXPECT_EQ(client.events, (Strings{"open"}));
}

// A close handshake or a protocol error with a peer that then holds its TCP connection: the client
// ends it 5 s on and raises its one close.
TEST_F(WebSocketTest, TheConnectionEndsFiveSecondsAfterACloseOrAProtocolError) {
    struct Case {
        const char* name;
        std::string fromServer;  // a raw frame
        bool clientCloses;
        Strings events;
    };
    // Lengths are given because a plain C string would end at the zero byte in the second frame.
    // The first literal is split before bye because b is a hexadecimal digit and would be read as
    // part of the escape before it.
    const Case cases[] = {
        {"the server's close frame", std::string("\x88\x05\x03\xe8" "bye", 7), false, {"open", "close 1000"}},
        {"a reserved opcode", std::string("\x83\x00", 2), false,
         {"open", "error: The server broke the websocket protocol", "close 1006"}},
        {"our close unanswered", {}, true, {"open", "close 1006"}},
    };
    for (const auto& c : cases) {
        auto received = std::make_shared<std::atomic<int>>(0);
        ScriptedWebSocketServer server(SwallowAfter(c.fromServer, received));
        WebSocketTestClock clock;
        RecordingWebSocket client(server.Url(), {"json.webpubsub.azure.v1"}, {.clock = clock.Source()});
        client.Open();
        ASSERT_TRUE(Wait([&] { return client.IsOpen(); })) << c.name;
        if (c.clientCloses) client.socket.CloseAsync();
        // The client's close frame reached the server: the close is under way (and, as a write
        // goes out at once, perhaps before the frame that notes it).
        ASSERT_TRUE(Wait([&] { return *received > 0; })) << c.name;
        // Stepping the clock before the client has noted the close would start its five seconds
        // 4,999 ms late, and the final 1 ms would no longer end the connection.
        RunFrames(1);
        clock.Advance(4'999ms);
        RunFor(50ms);
        EXPECT_FALSE(client.IsClosed()) << c.name;
        clock.Advance(1ms);
        ASSERT_TRUE(Wait([&] { return client.IsClosed(); })) << c.name;
        EXPECT_EQ(client.events, c.events) << c.name;
        if (!c.clientCloses) {
            // Two events mean the close frame was accepted, with its own reason; three mean an
            // error came between, and the close carries that error's text.
            EXPECT_EQ(client.closeReason, c.events.size() == 2 ? "bye" : "The server broke the websocket protocol")
                << c.name;
        }
    }
}

TEST_F(WebSocketTest, AHandlerMayDestroyItsOwnSocket) {
    ScriptedWebSocketServer server([](ScriptedPeer& peer) {
        peer.Send("first");
        peer.Send("second");
        peer.Close(1000, "");
    });
    auto socket = std::make_unique<WebSocket>(server.Url(), std::vector<std::string>{"json.webpubsub.azure.v1"});
    int messages = 0;
    socket->OnMessage().Add([&](const WebSocketMessageEvent&) {
        ++messages;
        // Destroying the socket can also destroy the handler that is running, so nothing may
        // follow this line in it.
        socket.reset();
    });
    socket->ConnectAsync();
    ASSERT_TRUE(Wait([&] { return socket == nullptr; }));
    RunFrames(10);
    EXPECT_EQ(messages, 1);
}

TEST_F(WebSocketTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    ScriptedWebSocketServer server([](ScriptedPeer& peer) { peer.Close(1000, ""); });
    Platform::Core::LogCapture log;
    RecordingWebSocket client(server.Url());
    // Added ahead of the handler that sets the flag. The close awaited below shows that the
    // connection also survives the exception.
    client.socket.OnOpen().Add([] { throw std::runtime_error("handler failed"); });
    bool later = false;
    client.socket.OnOpen().Add([&] { later = true; });
    client.Open();
    ASSERT_TRUE(Wait([&] { return client.IsClosed(); }));
    EXPECT_TRUE(later);
    EXPECT_TRUE(log.Contains("handler failed"));
}

TEST_F(WebSocketTest, SecureSocketsTrustOnlyWhatTheyAreTold) {
    auto certificate = TestCertificate::Create();
    ScriptedWebSocketServer server(Echo, {.certificatePem = certificate.certificatePem,
                                          .privateKeyPem = certificate.privateKeyPem});
    // The client is handed the server's own certificate to verify against, so this connection
    // opens; the next client gets none, and its verification fails.
    RecordingWebSocket trusting(server.Url(), {"json.webpubsub.azure.v1"},
                                {.trustedCertificatesPem = certificate.certificatePem});
    trusting.Open();
    ASSERT_TRUE(Wait([&] { return trusting.IsOpen(); })) << ::testing::PrintToString(trusting.events);
    trusting.Send("over TLS");
    ASSERT_TRUE(Wait([&] { return trusting.events.size() == 2; }));
    EXPECT_EQ(trusting.events[1], "over TLS");
    trusting.socket.Close();

    RecordingWebSocket wary(server.Url());
    wary.Open();
    ASSERT_TRUE(Wait([&] { return wary.IsClosed(); }));
    EXPECT_NE(wary.LastError().find("certificate verify failed"), std::string::npos) << wary.LastError();

    RecordingWebSocket wrongName(server.Url("127.0.0.2"), {"json.webpubsub.azure.v1"},
                                 {.trustedCertificatesPem = certificate.certificatePem});
    wrongName.Open();
    ASSERT_TRUE(Wait([&] { return wrongName.IsClosed(); }));
    // This client has the same certificate as the first, and only the host in its address differs.
    // Just the absence of an open is required, so the error's wording is left free.
    EXPECT_EQ(std::count(wrongName.events.begin(), wrongName.events.end(), "open"), 0);
}

}  // namespace
}  // namespace Platform::PubSub::Testing
