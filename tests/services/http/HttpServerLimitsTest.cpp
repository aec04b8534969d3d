#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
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
        std::size_t unproven;   // 0: the default
        bool requests;          // the flood's connections each send a request first
        std::size_t held;       // what the flooding source ends up holding
    };
    const Case cases[] = {
        {"silent: a sixteenth of the cap", 64, 0, 0, false, 4},
        {"silent: a small cap keeps one", 8, 0, 0, false, 1},
        {"silent: set explicitly", 8, 0, 3, false, 3},
        {"silent: never more than the source's cap", 8, 2, 5, false, 2},
        {"after a request: half the cap", 8, 0, 0, true, 4},
        {"after a request: an odd cap rounds down", 5, 0, 0, true, 2},
        {"after a request: set explicitly", 8, 3, 0, true, 3},
    };
    for (const auto& c : cases) {
        HttpServerOptions options;
        options.maxSessions = c.maxSessions;
        options.maxSessionsPerSource = c.perSource;
        options.maxUnprovenPerSource = c.unproven;
        auto server = EchoServer(options);
        std::vector<std::unique_ptr<RawSocket>> flood;
        for (std::size_t i = 0; i < c.maxSessions; ++i) {
            flood.push_back(std::make_unique<RawSocket>(server->Port(), "127.0.0.2"));
            ASSERT_TRUE(flood.back()->Connected()) << c.name;
            if (c.requests && i < c.held) {
                flood.back()->Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
                ASSERT_TRUE(flood.back()->Receive().starts_with("HTTP/1.1 200")) << c.name;
            }
        }
        ASSERT_TRUE(Eventually([&] { return server->Sessions() == c.held; })) << c.name << ": " << server->Sessions();
        EXPECT_TRUE(flood.back()->Closed()) << c.name;
        TestHttpClient client("127.0.0.1", server->Port());
        EXPECT_EQ(client.Send("POST", "/x", "abc").body, "3") << c.name;
    }
}

// A benchmark opens its connections from one address, each sending its request as it opens.
TEST(HttpServerLimitsTest, TheDefaultShareTakesTheBenchmarksConnectionsFromOneAddress) {
    auto server = EchoServer({});
    std::vector<std::unique_ptr<RawSocket>> clients;
    for (int i = 0; i < 256; ++i) {
        clients.push_back(std::make_unique<RawSocket>(server->Port()));
        clients.back()->Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
        ASSERT_TRUE(clients.back()->Receive().starts_with("HTTP/1.1 200")) << i;
    }
    EXPECT_EQ(server->Sessions(), 256u);
    clients.front()->Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_TRUE(clients.front()->Receive().starts_with("HTTP/1.1 200"));
}

// Every place is taken by two flooding sources: a newcomer from a third gets the place of the
// oldest idle connection of the source holding the most, one that never sent a header first, and
// a connection whose request is being answered is never closed for it.
TEST(HttpServerLimitsTest, ANewcomerAtTheCapTakesThePlaceOfTheLargestSourcesOldestIdleConnection) {
    struct Case {
        const char* name;
        bool requestsFirst;  // the flood's connections each had a request answered
    };
    const Case cases[] = {{"never sent a header", false}, {"idle after a request", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mutex mutex;
        std::condition_variable released;
        bool release = false;
        HttpServerOptions options;
        options.maxSessions = 8;
        options.maxSessionsPerSource = 8;
        options.maxUnprovenPerSource = 8;
        options.threads = 2;
        std::atomic<bool> holding{false};
        auto server = std::make_unique<HttpServer>(options, [&](const HttpRequest& request) {
            if (request.target == "/hold") {
                holding = true;
                std::unique_lock lock(mutex);
                released.wait(lock, [&] { return release; });
            }
            return HttpResponse::Text(200, "ok");
        });
        server->Start();
        std::vector<std::unique_ptr<RawSocket>> larger, smaller;
        auto open = [&](std::vector<std::unique_ptr<RawSocket>>& into, const char* source) {
            into.push_back(std::make_unique<RawSocket>(server->Port(), source));
            ASSERT_TRUE(into.back()->Connected());
            if (c.requestsFirst) {
                into.back()->Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
                ASSERT_TRUE(into.back()->Receive().starts_with("HTTP/1.1 200"));
            }
        };
        for (int i = 0; i < 5; ++i) open(larger, "127.0.0.2");
        for (int i = 0; i < 3; ++i) open(smaller, "127.0.0.3");
        ASSERT_TRUE(Eventually([&] { return server->Sessions() == 8; }));
        // The oldest of the larger source is busy with a request: the next oldest goes.
        larger[0]->Send("GET /hold HTTP/1.1\r\nHost: x\r\n\r\n");
        ASSERT_TRUE(Eventually([&] { return holding.load(); }));

        // Both newcomers stay connected, so each finds every place taken.
        TestHttpClient first("127.0.0.1", server->Port()), second("127.0.0.1", server->Port());
        EXPECT_EQ(first.Send("POST", "/x", "abc").status, 200);
        EXPECT_TRUE(larger[1]->Closed());
        EXPECT_EQ(second.Send("POST", "/x", "abc").status, 200);
        EXPECT_TRUE(larger[2]->Closed()) << "the second newcomer takes the next place";
        EXPECT_FALSE(larger[3]->ClosedNow());
        for (auto& socket : smaller) EXPECT_FALSE(socket->ClosedNow()) << "a source holding fewer keeps its own";
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        EXPECT_TRUE(larger[0]->Receive().starts_with("HTTP/1.1 200")) << "the busy connection is answered";
        server->Stop();
    }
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
    ASSERT_TRUE(Eventually([&] { return server->Sessions() >= 4; }));
    TestHttpClient client("127.0.0.1", server->Port());
    for (int i = 0; i < 50; ++i) {
        auto started = std::chrono::steady_clock::now();
        auto answer = client.Send("POST", "/x", "abc");
        EXPECT_EQ(answer.status, 200) << i;
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1s) << i;
        EXPECT_LE(server->Sessions(), 5u) << "the flooder's share of silent connections and the client";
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
    // Five sources, each within its share (here one body) of the budget.
    const char* sources[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"};
    for (int i = 0; i < 10; ++i) {
        auto socket = std::make_unique<RawSocket>(server->Port(), sources[i % 5]);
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

// One source stalling large bodies holds only its share of the budget; another is still served.
TEST(HttpServerLimitsTest, OneSourceHoldsAtMostItsShareOfTheBodyBudget) {
    HttpServerOptions options;
    options.bodyLimit = 1024 * 1024;
    options.bodyBudget = 8 * 1024 * 1024;
    options.bodyBudgetPerSource = 2 * 1024 * 1024;
    auto server = EchoServer(options);
    std::vector<std::unique_ptr<RawSocket>> stalled;
    int refused = 0;
    for (int i = 0; i < 4; ++i) {
        stalled.push_back(std::make_unique<RawSocket>(server->Port(), "127.0.0.2"));
        stalled.back()->Send(PostHeader(1024 * 1024) + std::string(64 * 1024, 'x'));
        if (stalled.back()->Receive().starts_with("HTTP/1.1 503")) ++refused;
    }
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(server->BufferedBodyBytes(), 2u * 1024 * 1024);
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
