/*
 * Runs a real HttpServer on the loopback interface and talks to it through TestHttpClient.
 * StartServer builds and starts the server with an echo handler, so a reply shows what the handler
 * saw, while handled_ shows whether a request reached it. Options have to be filled in before
 * StartServer, and the port is read from the running server afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include "services/http/HttpServer.h"
#include "tests/services/testclient/TestHttpClient.h"

namespace Orvik::Services::Http {
namespace {

using Testing::TestHttpClient;

// Echoes the method, path and body; "/throw" throws, "/close" asks to close.
class HttpServerTest : public ::testing::Test {
protected:
    void StartServer(HttpServerOptions options = {}) {
        server_ = std::make_unique<HttpServer>(std::move(options), [this](const HttpRequest& request) {
            // Counted before the throw below, so a request that fails in the handler still counts
            // as handled.
            ++handled_;
            if (request.Path() == "/throw") throw std::runtime_error("boom");
            HttpResponse response = HttpResponse::Text(200, request.method + " " + std::string(request.Path()) + " " +
                                                                std::string(request.Header("x-probe")) + " " + request.body);
            response.close = request.Path() == "/close";
            return response;
        });
        server_->Start();
    }

    std::unique_ptr<HttpServer> server_;
    // Atomic because the handler runs while the test's own thread is waiting in the client, and
    // the test reads the count later.
    std::atomic<int> handled_{0};
};

TEST_F(HttpServerTest, ServesOnAnEphemeralPortAndKeepsTheConnection) {
    StartServer();
    ASSERT_NE(server_->Port(), 0);
    EXPECT_TRUE(server_->Running());
    TestHttpClient client("127.0.0.1", server_->Port());

    auto first = client.Send("POST", "/a?q=1", "one", {{"X-Probe", "p1"}});
    auto second = client.Send("GET", "/b", "");

    EXPECT_EQ(first.status, 200);
    // The query is not part of Path(), and the header sent as X-Probe is found under its
    // lower-case name.
    EXPECT_EQ(first.body, "POST /a p1 one");
    // With no header and no body, both leave empty text around the last separator, hence the two
    // trailing spaces.
    EXPECT_EQ(second.body, "GET /b  ");
    EXPECT_TRUE(second.keepAlive);
    EXPECT_EQ(client.Connections(), 1);
}

TEST_F(HttpServerTest, ClosesWhenTheHandlerAsks) {
    StartServer();
    TestHttpClient client("127.0.0.1", server_->Port());
    auto answer = client.Send("GET", "/close");
    EXPECT_FALSE(answer.keepAlive);
    // The first answer alone opens one connection; only a further request shows that the client
    // had to open a second.
    client.Send("GET", "/again");
    EXPECT_EQ(client.Connections(), 2);
}

TEST_F(HttpServerTest, RefusesABodyOverTheLimitWithAnAnswerTheClientCanRead) {
    HttpServerOptions options;
    options.bodyLimit = 1024;
    options.errorResponder = [](int status, std::string_view reason) {
        return HttpResponse::Text(status, "refused: " + std::string(reason));
    };
    StartServer(options);
    TestHttpClient client("127.0.0.1", server_->Port());

    // 256 KiB against a limit of 1 KiB: the client must still get the whole 413 answer, not a
    // broken connection.
    auto answer = client.Send("POST", "/big", std::string(256 * 1024, 'x'));

    EXPECT_EQ(answer.status, 413);
    EXPECT_EQ(answer.body, "refused: Payload Too Large");
    EXPECT_FALSE(answer.keepAlive);
    // The refusal comes from errorResponder, before the handler is ever called.
    EXPECT_EQ(handled_, 0);
}

TEST_F(HttpServerTest, AcceptsABodyAtTheLimit) {
    HttpServerOptions options;
    options.bodyLimit = 1024;
    StartServer(options);
    TestHttpClient client("127.0.0.1", server_->Port());
    // The limit is inclusive: exactly 1024 bytes pass.
    EXPECT_EQ(client.Send("POST", "/ok", std::string(1024, 'x')).status, 200);
}

TEST_F(HttpServerTest, AHandlerThatThrowsAnswers500AndTheServerGoesOn) {
    StartServer();
    TestHttpClient client("127.0.0.1", server_->Port());
    EXPECT_EQ(client.Send("GET", "/throw").status, 500);
    EXPECT_EQ(client.Send("GET", "/fine").status, 200);
}

TEST_F(HttpServerTest, AnswersGarbageWith400) {
    StartServer();
    TestHttpClient client("127.0.0.1", server_->Port());
    auto answer = client.SendRaw("NOT HTTP AT ALL\r\n\r\n");
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(handled_, 0);
}

TEST_F(HttpServerTest, StopEndsOpenConnectionsPromptly) {
    StartServer();
    TestHttpClient client("127.0.0.1", server_->Port());
    client.Send("GET", "/a");  // the connection now waits, idle, for a next request

    auto started = std::chrono::steady_clock::now();
    server_->Stop();
    // A second Stop must be harmless, and both calls together have to fit in the two seconds
    // below.
    server_->Stop();

    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_FALSE(server_->Running());
    EXPECT_THROW(client.Send("GET", "/b"), std::runtime_error);
}

TEST_F(HttpServerTest, StartFailsOnAnAddressItCannotBind) {
    HttpServerOptions options;
    options.address = "not-an-address";
    // Built here instead of through StartServer so that construction stays outside the
    // expectation: the bad address must surface from Start.
    HttpServer server(options, [](const HttpRequest&) { return HttpResponse{}; });
    EXPECT_THROW(server.Start(), std::runtime_error);
}

}  // namespace
}  // namespace Orvik::Services::Http
