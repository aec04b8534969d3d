/*
 * Runs the HTTP client against a real server on the loopback address and checks answers,
 * connection reuse, failures, timeouts, cancellation and shutdown. The server's handler works on
 * another thread, while the test thread drives engine frames; a client task completes only as
 * those frames run, so each test pumps them through Await, RunFrames or RunUntil. The handler and
 * the tests share a request counter and the size of the large body. Tests that need a peer which
 * stays mute use a bare listening socket instead of the server.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio.hpp>
#include <chrono>
#include <string>
#include <thread>

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Time.h"
#include "platform/net/HttpClient.h"
#include "services/http/HttpServer.h"
#include "tests/testing/EngineFixture.h"

namespace Platform::Net {
namespace {

using Orvik::Services::Http::HttpServer;
using Orvik::Services::Http::HttpServerOptions;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
namespace Server = Orvik::Services::Http;

// A port that accepts connections (the kernel's backlog does) but never answers.
class SilentListener {
public:
    // Port 0 lets the system choose a free port, and this acceptor constructor opens, binds and
    // listens at once. No accept is ever issued.
    SilentListener() : acceptor_(ioc_, {boost::asio::ip::make_address("127.0.0.1"), 0}) {}
    // Reads the port back from the bound socket, because the one asked for was 0.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/"; }

private:
    // Must stay declared before the acceptor: members are built in declaration order and the
    // acceptor's constructor needs a living context.
    boost::asio::io_context ioc_;
    boost::asio::ip::tcp::acceptor acceptor_;
};

class HttpClientTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartServer({});
    }

    // "/echo" answers the method, a probe header and the body; "/big" answers `bigSize` bytes;
    // "/close" asks to close the connection; anything else is 404.
    void StartServer(HttpServerOptions options) {
        // The previous server is destroyed before its successor is built. A test that restarts the
        // server has to build its URLs afterwards, since Url reads the current server's port.
        server_.reset();
        server_ = std::make_unique<HttpServer>(std::move(options), [this](const Server::HttpRequest& request) {
            // Counts every request whatever its path, so a count of zero proves that nothing
            // reached the server.
            ++handled_;
            serverThread_ = std::this_thread::get_id();
            auto path = request.Path();
            if (path == "/echo" || path == "/close") {
                // Joins method, probe header and body with bars: a POST of "payload" with probe
                // "p1" gives "POST|p1|payload", and a plain GET gives "GET||".
                auto response = Server::HttpResponse::Text(
                    200, request.method + "|" + std::string(request.Header("x-probe")) + "|" + request.body);
                response.headers.emplace_back("X-Answer", "yes");
                response.close = path == "/close";
                return response;
            }
            // The size is read when the request is handled, so a test sets it before sending.
            if (path == "/big") return Server::HttpResponse::Text(200, std::string(bigSize_, 'b'));
            return Server::HttpResponse::Text(404, "missing");
        });
        server_->Start();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(server_->Port()) + path; }

    // The limit counts frames, not time. Tests that wait for a real timeout pass a larger one,
    // because idle frames can go by much faster than the clock.
    HttpResponse Await(Task<HttpResponse> task, int maxFrames = 100000) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, maxFrames));
        return task.GetResult();
    }

    // Runs frames for at least `duration` of real time (the server's own timers run on it).
    void RunFor(std::chrono::milliseconds duration) {
        // A steady clock keeps the wait unaffected by changes to the system time. The huge frame
        // limit below leaves it to this deadline to end the loop.
        auto until = std::chrono::steady_clock::now() + duration;
        RunUntil([&] { return std::chrono::steady_clock::now() >= until; }, 10'000'000);
    }

    std::unique_ptr<HttpServer> server_;
    std::atomic<int> handled_{0};
    // Set on the test thread and read on the server's, hence atomic.
    std::atomic<std::size_t> bigSize_{0};
    std::thread::id serverThread_;
};

TEST_F(HttpClientTest, SendsAndReceivesHeadersAndBodies) {
    HttpClient client;
    HttpRequest request;
    request.method = "POST";
    request.url = Url("/echo?x=1");
    // Sent as "X-Probe" but looked up by the handler as "x-probe"; the answer header is checked
    // the same way, so names must match regardless of case.
    request.headers = {{"X-Probe", "p1"}};
    request.body = "payload";

    auto response = Await(client.Send(request));

    EXPECT_TRUE(response.HasAnswer());
    EXPECT_TRUE(response.IsSuccessStatus());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "POST|p1|payload");
    EXPECT_EQ(response.Header("x-answer"), "yes");
    // Without a probe header the middle field stays empty.
    EXPECT_EQ(Await(client.Post(Url("/echo"), "{}", "application/json")).body, "POST||{}");
}

TEST_F(HttpClientTest, AnErrorStatusIsAnAnswer) {
    HttpClient client;
    auto response = Await(client.Get(Url("/nothing")));
    // Having an answer and having a success status are separate: a 404 still delivers its status
    // and body, with no transport error.
    EXPECT_TRUE(response.HasAnswer());
    EXPECT_FALSE(response.IsSuccessStatus());
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "missing");
}

TEST_F(HttpClientTest, ResumesOnTheMainThreadOnALaterFrame) {
    HttpClient client;
    int sentAt = -1, resumedAt = -1;
    std::thread::id resumedOn;
    // The coroutine uses its captures through this lambda object, so the lambda must outlive it.
    // The wait below keeps both in scope until the flow has resumed.
    auto flow = [&]() -> Task<> {
        sentAt = Platform::Core::Time::frameCount();
        auto get = client.Get(Url("/echo"));
        co_await get;
        resumedAt = Platform::Core::Time::frameCount();
        resumedOn = std::this_thread::get_id();
    };
    // Sent from inside a frame, before the client's own poll of that frame.
    engine->AddContinuation(Platform::Core::PlayerLoopTiming::Initialization, [&] { flow().Forget(); });

    // The frame number starts at -1, so any value from 0 up means that the flow got past its
    // await.
    ASSERT_TRUE(RunUntil([&] { return resumedAt >= 0; }, 100000));
    // Strictly greater: an answer is never handed over within the frame that sent the request.
    EXPECT_GT(resumedAt, sentAt);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_NE(serverThread_, std::this_thread::get_id());
}

TEST_F(HttpClientTest, KeepsConnectionsAliveUnlessTheServerCloses) {
    HttpClient client;
    Await(client.Get(Url("/echo")));
    Await(client.Get(Url("/echo")));
    // The opened count is a running total while the idle count is the present state. Two requests
    // in turn share one connection, leaving 1 and 1.
    EXPECT_EQ(client.OpenedConnections(), 1);
    EXPECT_EQ(client.IdleConnections(), 1);

    Await(client.Get(Url("/close")));
    // The server asked to close, so the connection is not kept. The next request has to open
    // another, which takes the total to 2.
    EXPECT_EQ(client.IdleConnections(), 0);
    Await(client.Get(Url("/echo")));
    EXPECT_EQ(client.OpenedConnections(), 2);
}

TEST_F(HttpClientTest, RequestsRunningTogetherUseTheirOwnConnections) {
    HttpClient client;
    auto a = client.Get(Url("/echo"));
    auto b = client.Post(Url("/echo"), "b", "text/plain");
    // Awaited in the opposite order to sending; neither answer may depend on the other being
    // collected first.
    EXPECT_EQ(Await(b).body, "POST||b");
    EXPECT_EQ(Await(a).body, "GET||");
    EXPECT_EQ(client.OpenedConnections(), 2);
}

TEST_F(HttpClientTest, AConnectionTheServerClosedWhileIdleIsNotReused) {
    HttpServerOptions options;
    // 20 ms against the 150 ms of frames run below, so the server has given up the connection
    // before the second request.
    options.idleTimeout = std::chrono::milliseconds(20);
    StartServer(options);
    HttpClient client;
    Await(client.Post(Url("/echo"), "1", "text/plain"));
    RunFor(std::chrono::milliseconds(150));

    auto response = Await(client.Post(Url("/echo"), "2", "text/plain"));

    // The second request must succeed over a new connection rather than fail on the closed one.
    EXPECT_EQ(response.body, "POST||2");
    EXPECT_EQ(client.OpenedConnections(), 2);
}

TEST_F(HttpClientTest, TransportFailuresAreAnswersWithAnError) {
    std::string refusedUrl;
    {
        // Lives only long enough to learn a port number. Leaving the scope closes the socket, so
        // connecting there is refused.
        SilentListener closed;
        refusedUrl = closed.Url();
    }
    bigSize_ = 4096;
    struct Case {
        std::string name;
        std::string url;
        std::size_t maxResponseBytes;
        std::string error;  // empty: any text
    };
    // Port 99999 exceeds the largest possible port, 65535. A line break in the URL would end the
    // request line early and turn the rest into a header, so it is rejected. The 4096 byte body
    // breaks its 1024 byte limit.
    const Case cases[] = {
        {"refused", refusedUrl, 1 << 20, ""},
        {"not http", "https://127.0.0.1/x", 1 << 20, "Unsupported URL: https://127.0.0.1/x"},
        {"no host", "http:///x", 1 << 20, "Unsupported URL: http:///x"},
        {"bad port", "http://127.0.0.1:99999/", 1 << 20, "Unsupported URL: http://127.0.0.1:99999/"},
        {"line break", "http://127.0.0.1/a\r\nX-Injected: 1", 1 << 20, "Unsupported URL: http://127.0.0.1/a\r\nX-Injected: 1"},
        {"body over the limit", Url("/big"), 1024, "Response body too large"},
    };
    HttpClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.url = c.url;
        request.maxResponseBytes = c.maxResponseBytes;
        auto response = Await(client.Send(request));
        EXPECT_FALSE(response.HasAnswer());
        // Status stays 0 even for the oversized body, although the server did reply with 200.
        EXPECT_EQ(response.status, 0);
        EXPECT_FALSE(response.timedOut);
        if (c.error.empty())
            EXPECT_FALSE(response.error.empty());
        else
            EXPECT_EQ(response.error, c.error);
    }
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
    SilentListener silent;
    HttpClient client;
    HttpRequest request;
    request.url = silent.Url();
    request.timeout = std::chrono::milliseconds(50);

    auto response = Await(client.Send(request), 10'000'000);

    EXPECT_TRUE(response.timedOut);
    EXPECT_EQ(response.error, "Request timed out");
    // The connection of a timed out request is dropped, not kept for reuse.
    EXPECT_EQ(client.IdleConnections(), 0);
}

TEST_F(HttpClientTest, CancellationEndsTheRequestAtTheNextPoll) {
    SilentListener silent;
    HttpClient client;
    CancellationTokenSource cts;
    auto task = client.Get(silent.Url(), cts.Token());
    RunFrames(3);
    ASSERT_FALSE(task.IsCompleted());

    cts.Cancel();
    // Cancel alone does not complete the task; the client notices on its next poll, one frame
    // later.
    EXPECT_FALSE(task.IsCompleted());
    RunFrames(1);

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_THROW(task.GetResult(), OperationCanceledException);

    auto early = client.Get(Url("/echo"), Platform::Async::CancellationToken::Canceled());
    RunFrames(1);
    EXPECT_TRUE(early.IsCanceled());
    // The first request went to the silent listener, so zero here shows that a token cancelled
    // beforehand keeps the request from being sent.
    EXPECT_EQ(handled_, 0);
}

TEST_F(HttpClientTest, ReportsProgressUpToTheWholeBody) {
    // 3,145,728 bytes. The request sets no limit of its own, so the default one must admit them.
    bigSize_ = 3 * 1024 * 1024;
    HttpClient client;
    std::vector<std::uint64_t> seen;
    std::optional<std::uint64_t> total;
    HttpRequest request;
    request.url = Url("/big");
    request.onProgress = [&](std::uint64_t received, std::optional<std::uint64_t> announced) {
        seen.push_back(received);
        total = announced;
    };

    auto response = Await(client.Send(request));

    ASSERT_EQ(response.body.size(), bigSize_.load());
    ASSERT_FALSE(seen.empty());
    // Repeated values are allowed, but the count must never go back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), bigSize_.load());
    // An optional without a value would not compare equal, so this also requires that the length
    // was announced.
    EXPECT_EQ(total, bigSize_.load());
}

TEST_F(HttpClientTest, ClosingTheClientEndsItsRequestsOnTheNextFrame) {
    SilentListener silent;
    auto client = std::make_unique<HttpClient>();
    auto task = client->Get(silent.Url());
    RunFrames(2);
    // Destroys the client with a request in flight. The task outlives it and ends a frame later
    // with an error result, not an exception.
    client.reset();
    EXPECT_FALSE(task.IsCompleted());
    RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult().error, "The HTTP client was closed");
}

TEST_F(HttpClientTest, SendingNeedsARunningEngine) {
    HttpClient client;
    engine.reset();
    // The exception comes out of the call itself rather than through the returned task.
    EXPECT_THROW((void)client.Get(Url("/echo")), std::logic_error);
}

}  // namespace
}  // namespace Platform::Net
