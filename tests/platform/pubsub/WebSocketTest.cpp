#include <utility>

#include <gtest/gtest.h>

#include <boost/asio.hpp>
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
    for (auto text = peer.Receive(); !text.empty(); text = peer.Receive()) peer.Send(text);
}

// A loopback port on which nothing listens.
std::uint16_t ClosedPort() {
    boost::asio::io_context ioc;
    boost::asio::ip::tcp::acceptor acceptor(ioc, {boost::asio::ip::make_address("127.0.0.1"), 0});
    return acceptor.local_endpoint().port();
}

class WebSocketTest : public Orvik::Testing::EngineFixture {
protected:
    bool Wait(const std::function<bool()>& predicate) { return RunUntil(predicate, 2'000'000); }
};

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
    EXPECT_EQ(client.socket.ReadyState(), WebSocketState::Closing);
    ASSERT_TRUE(Wait([&] { return client.IsClosed(); }));
    EXPECT_EQ(client.closeCode, 1000);

    RecordingWebSocket bounded(server.Url(), {"json.webpubsub.azure.v1"}, {.maxQueuedBytes = 4});
    bounded.Open();
    ASSERT_TRUE(Wait([&] { return bounded.IsOpen(); }));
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
    EXPECT_EQ(server.Accepted(), 2);
}

TEST_F(WebSocketTest, ClosingWhileOpeningEndsWithOneCloseAndNoOpen) {
    // Accepts the TCP connection but never answers the upgrade.
    boost::asio::io_context ioc;
    boost::asio::ip::tcp::acceptor silent(ioc, {boost::asio::ip::make_address("127.0.0.1"), 0});
    RecordingWebSocket client("ws://127.0.0.1:" + std::to_string(silent.local_endpoint().port()) + "/");
    client.Open();
    RunFrames(3);
    client.socket.CloseAsync();
    ASSERT_TRUE(Wait([&] { return client.IsClosed(); }));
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
    EXPECT_TRUE(client.sendResults.empty()) << "not inside Close";
    RunFrames(2);
    EXPECT_EQ(client.sendResults, (std::vector<bool>{false}));
    RunFrames(30);
    EXPECT_EQ(client.events, (Strings{"open"}));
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
    EXPECT_EQ(std::count(wrongName.events.begin(), wrongName.events.end(), "open"), 0);
}

}  // namespace
}  // namespace Platform::PubSub::Testing
