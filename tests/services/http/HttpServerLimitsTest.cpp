#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/http/HttpServer.h"
#include "tests/services/testclient/TestHttpClient.h"

namespace Orvik::Services::Http {
namespace {

using namespace std::chrono_literals;
using Testing::TestHttpClient;

// A bare loopback connection for writing partial requests; reads give up after a second. Floods
// come from another loopback address than the real client's 127.0.0.1.
class RawSocket {
public:
    explicit RawSocket(std::uint16_t port, const char* source = nullptr) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        timeval timeout{1, 0};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        if (source) {
            sockaddr_in local{};
            local.sin_family = AF_INET;
            inet_pton(AF_INET, source, &local.sin_addr);
            if (bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) return;
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawSocket() { close(fd_); }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    bool Connected() const { return connected_; }
    void Send(const std::string& bytes) { ASSERT_EQ(send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size())); }
    // What arrives until `until` is seen, the peer closes, or a second passes without data.
    std::string Receive(const std::string& until = "\r\n\r\n") {
        std::string got;
        char buffer[4096];
        while (got.find(until) == std::string::npos) {
            ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }
    // True when the server closed the connection (end of stream or reset) within a second.
    bool Closed() {
        char c;
        ssize_t n = recv(fd_, &c, 1, 0);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    // The same, without waiting.
    bool ClosedNow() {
        char c;
        ssize_t n = recv(fd_, &c, 1, MSG_DONTWAIT);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

std::string PostHeader(std::size_t length, const std::string& extra = {}) {
    return "POST /upload HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(length) + "\r\n" + extra + "\r\n";
}

template <class Predicate>
bool Eventually(Predicate predicate) {
    auto until = std::chrono::steady_clock::now() + 5s;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::unique_ptr<HttpServer> EchoServer(HttpServerOptions options) {
    auto server = std::make_unique<HttpServer>(std::move(options), [](const HttpRequest& request) {
        return HttpResponse::Text(200, std::to_string(request.body.size()));
    });
    server->Start();
    return server;
}

TEST(HttpServerLimitsTest, AConnectionOverTheCapIsClosedAtOnceAndRoomIsMadeWhenOneLeaves) {
    HttpServerOptions options;
    options.maxSessions = 2;
    auto server = EchoServer(options);
    auto first = std::make_unique<RawSocket>(server->Port(), "127.0.0.2");
    RawSocket second(server->Port(), "127.0.0.3");
    ASSERT_TRUE(Eventually([&] { return server->Sessions() == 2; }));

    RawSocket third(server->Port(), "127.0.0.4");
    EXPECT_TRUE(third.Closed());

    first.reset();
    ASSERT_TRUE(Eventually([&] { return server->Sessions() == 1; }));
    TestHttpClient client("127.0.0.1", server->Port());
    EXPECT_EQ(client.Send("POST", "/x", "abc").status, 200);
}

TEST(HttpServerLimitsTest, OneSourceHoldsAtMostItsShareWhileOthersAreServed) {
    struct Case {
        const char* name;
        std::size_t maxSessions;
        std::size_t perSource;  // 0: the default
        std::size_t held;       // what the flooding source ends up holding
    };
    const Case cases[] = {
        {"default: half the cap", 8, 0, 4},
        {"an odd cap rounds down", 5, 0, 2},
        {"set explicitly", 8, 3, 3},
    };
    for (const auto& c : cases) {
        HttpServerOptions options;
        options.maxSessions = c.maxSessions;
        options.maxSessionsPerSource = c.perSource;
        auto server = EchoServer(options);
        std::vector<std::unique_ptr<RawSocket>> flood;
        for (std::size_t i = 0; i < c.maxSessions; ++i) {
            flood.push_back(std::make_unique<RawSocket>(server->Port(), "127.0.0.2"));
            ASSERT_TRUE(flood.back()->Connected()) << c.name;
        }
        ASSERT_TRUE(Eventually([&] { return server->Sessions() == c.held; })) << c.name << ": " << server->Sessions();
        EXPECT_TRUE(flood.back()->Closed()) << c.name;
        TestHttpClient client("127.0.0.1", server->Port());
        EXPECT_EQ(client.Send("POST", "/x", "abc").body, "3") << c.name;
    }
}

TEST(HttpServerLimitsTest, TheDefaultShareTakesTheBenchmarksConnectionsFromOneAddress) {
    auto server = EchoServer({});
    std::vector<std::unique_ptr<RawSocket>> clients;
    for (int i = 0; i < 256; ++i) clients.push_back(std::make_unique<RawSocket>(server->Port()));
    ASSERT_TRUE(Eventually([&] { return server->Sessions() == 256; })) << server->Sessions();
    clients.back()->Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_TRUE(clients.back()->Receive().starts_with("HTTP/1.1 200"));
}

TEST(HttpServerLimitsTest, AConnectionIsClosedWhenItsFirstHeaderIsLate) {
    EXPECT_LE(HttpServerOptions{}.headerTimeout, 5s);
    HttpServerOptions options;
    options.headerTimeout = 200ms;
    auto server = EchoServer(options);
    RawSocket silent(server->Port(), "127.0.0.2");
    RawSocket partial(server->Port(), "127.0.0.2");
    partial.Send("GET / HTTP/1.1\r\nHost: x\r\n");
    RawSocket live(server->Port());
    live.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_TRUE(live.Receive().starts_with("HTTP/1.1 200"));
    auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(silent.Closed());
    EXPECT_TRUE(partial.Closed());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
    // Once a request came in the connection is live and keeps the idle time-out.
    std::this_thread::sleep_for(300ms);
    live.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_TRUE(live.Receive().starts_with("HTTP/1.1 200"));
}

// The flooder keeps more connections than the cap open and re-opens every one the server closes;
// the real client keeps being answered and the flooder never holds more than its share.
TEST(HttpServerLimitsTest, AReopeningFloodFromOneSourceLocksNobodyOut) {
    HttpServerOptions options;
    options.maxSessions = 64;
    options.headerTimeout = 100ms;
    auto server = EchoServer(options);
    // Joined however the test ends.
    std::jthread flooder([&](std::stop_token stop) {
        std::vector<std::unique_ptr<RawSocket>> held;
        for (int round = 0; round < 20'000 && !stop.stop_requested(); ++round) {
            std::erase_if(held, [](const auto& socket) { return socket->ClosedNow(); });
            while (held.size() < 96) held.push_back(std::make_unique<RawSocket>(server->Port(), "127.0.0.2"));
            std::this_thread::sleep_for(1ms);
        }
    });
    ASSERT_TRUE(Eventually([&] { return server->Sessions() >= 32; }));
    TestHttpClient client("127.0.0.1", server->Port());
    for (int i = 0; i < 50; ++i) {
        auto started = std::chrono::steady_clock::now();
        auto answer = client.Send("POST", "/x", "abc");
        EXPECT_EQ(answer.status, 200) << i;
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1s) << i;
        EXPECT_LE(server->Sessions(), 33u) << "the flooder's half and the client";
        client.Close();  // a new connection each time, as a client that just arrived
        std::this_thread::sleep_for(10ms);
    }
    flooder.request_stop();
    flooder.join();
    EXPECT_TRUE(Eventually([&] { return server->Sessions() == 0; }));
}

TEST(HttpServerLimitsTest, StalledLargeBodiesStayWithinTheBudgetAndTheRestAre503) {
    HttpServerOptions options;
    options.bodyLimit = 1024 * 1024;
    options.bodyBudget = 4 * 1024 * 1024;
    auto server = EchoServer(options);
    std::vector<std::unique_ptr<RawSocket>> stalled;
    int refused = 0;
    for (int i = 0; i < 10; ++i) {
        auto socket = std::make_unique<RawSocket>(server->Port());
        socket->Send(PostHeader(1024 * 1024) + std::string(64 * 1024, 'x'));
        // A request that fits in the budget gets no answer yet; one past it is refused at once.
        std::string answer = socket->Receive();
        if (answer.starts_with("HTTP/1.1 503")) {
            ++refused;
            EXPECT_TRUE(socket->Closed() || socket->Receive().empty());
        }
        EXPECT_LE(server->BufferedBodyBytes(), options.bodyBudget);
        stalled.push_back(std::move(socket));
    }
    EXPECT_EQ(refused, 6);
    EXPECT_EQ(server->BufferedBodyBytes(), 4u * 1024 * 1024);

    stalled.clear();
    ASSERT_TRUE(Eventually([&] { return server->BufferedBodyBytes() == 0; }));
    TestHttpClient client("127.0.0.1", server->Port());
    EXPECT_EQ(client.Send("POST", "/x", std::string(1024 * 1024, 'y')).body, "1048576");
}

TEST(HttpServerLimitsTest, AnswersExpectContinueBeforeTheBodyIsSent) {
    auto server = EchoServer({});
    RawSocket socket(server->Port());
    socket.Send(PostHeader(5, "Expect: 100-continue\r\n"));
    EXPECT_TRUE(socket.Receive().starts_with("HTTP/1.1 100 Continue\r\n\r\n"));
    socket.Send("hello");
    std::string answer = socket.Receive("\r\n\r\n5");
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
}

TEST(HttpServerLimitsTest, ExpectContinueOverTheLimitIsRefusedWithoutTheBody) {
    HttpServerOptions options;
    options.bodyLimit = 1024;
    auto server = EchoServer(options);
    RawSocket socket(server->Port());
    socket.Send(PostHeader(4096, "Expect: 100-continue\r\n"));
    EXPECT_TRUE(socket.Receive().starts_with("HTTP/1.1 413")) << "refused without a 100 first";
}

TEST(HttpServerLimitsTest, SeveralThreadsRunHandlersSideBySide) {
    // Two requests that each wait for the other finish only when they run at once.
    std::mutex mutex;
    std::condition_variable cv;
    int arrived = 0;
    HttpServerOptions options;
    options.threads = 2;
    HttpServer server(options, [&](const HttpRequest&) {
        std::unique_lock lock(mutex);
        ++arrived;
        cv.notify_all();
        bool both = cv.wait_for(lock, 3s, [&] { return arrived >= 2; });
        return HttpResponse::Text(200, both ? "together" : "alone");
    });
    server.Start();
    std::string answers[2];
    std::thread other([&] { answers[0] = TestHttpClient("127.0.0.1", server.Port()).Send("GET", "/a").body; });
    answers[1] = TestHttpClient("127.0.0.1", server.Port()).Send("GET", "/b").body;
    other.join();
    EXPECT_EQ(answers[0], "together");
    EXPECT_EQ(answers[1], "together");
}

}  // namespace
}  // namespace Orvik::Services::Http
