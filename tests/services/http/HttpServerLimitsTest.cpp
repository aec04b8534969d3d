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

// A bare loopback connection for writing partial requests; reads give up after a second.
class RawSocket {
public:
    explicit RawSocket(std::uint16_t port) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        timeval timeout{1, 0};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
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
    auto first = std::make_unique<RawSocket>(server->Port());
    RawSocket second(server->Port());
    ASSERT_TRUE(Eventually([&] { return server->Sessions() == 2; }));

    RawSocket third(server->Port());
    EXPECT_TRUE(third.Closed());

    first.reset();
    ASSERT_TRUE(Eventually([&] { return server->Sessions() == 1; }));
    TestHttpClient client("127.0.0.1", server->Port());
    EXPECT_EQ(client.Send("POST", "/x", "abc").status, 200);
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
