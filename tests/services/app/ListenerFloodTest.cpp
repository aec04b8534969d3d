#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/services/app/ServicesChild.h"
#include "tests/services/testclient/TestHttpClient.h"

namespace Orvik::Services::Testing {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Idle TCP connections from 127.0.0.2 and up (the real player is 127.0.0.1), each sending nothing.
class IdleFlood {
public:
    IdleFlood(const std::vector<std::uint16_t>& ports, int sources, int perSource) {
        for (auto port : ports) {
            for (int s = 0; s < sources; ++s) {
                for (int i = 0; i < perSource; ++i) {
                    int fd = socket(AF_INET, SOCK_STREAM, 0);
                    sockaddr_in local{};
                    local.sin_family = AF_INET;
                    local.sin_addr.s_addr = htonl((127u << 24) | static_cast<std::uint32_t>(2 + s));
                    sockaddr_in target{};
                    target.sin_family = AF_INET;
                    target.sin_port = htons(port);
                    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                    if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
                        connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
                        close(fd);
                        continue;
                    }
                    fds_.push_back(fd);
                }
            }
        }
    }
    ~IdleFlood() {
        for (int fd : fds_) close(fd);
    }
    IdleFlood(const IdleFlood&) = delete;
    IdleFlood& operator=(const IdleFlood&) = delete;
    std::size_t Opened() const { return fds_.size(); }

private:
    std::vector<int> fds_;
};

json Body(const TestHttpResponse& response) { return json::parse(response.body, nullptr, false); }

// The text at the pointer, or empty.
std::string Text(const json& body, const std::string& pointer) {
    json::json_pointer at(pointer);
    return body.contains(at) && body[at].is_string() ? body[at].get<std::string>() : std::string();
}

double Millis(Clock::duration took) { return std::chrono::duration<double, std::milli>(took).count(); }

struct Player {
    std::string id;
    std::string ticket;
    std::string entityToken;
};

// A fresh connection for each call, as a client that just arrived: an answer on it is a success on
// the first try (the test client never retries).
TestHttpResponse Post(std::uint16_t port, const std::string& target, const json& body,
                      std::vector<std::pair<std::string, std::string>> headers = {}) {
    TestHttpClient client("127.0.0.1", port);
    return client.Send("POST", target, body.dump(), headers);
}

Player Login(std::uint16_t backend, const std::string& customId) {
    auto answer = Post(backend, "/api/LoginWithCustomId", {{"TitleId", "ORVIK"}, {"CustomId", customId}, {"CreateAccount", true}});
    EXPECT_EQ(answer.status, 200) << answer.body;
    auto body = Body(answer);
    return {Text(body, "/Data/PlayFabId"), Text(body, "/Data/SessionTicket"), Text(body, "/Data/EntityToken/EntityToken")};
}

std::string RealtimeToken(std::uint16_t backend, const Player& player, const std::string& session, const std::string& role) {
    auto answer = Post(backend, "/api/GetRealtimeAuthenticationToken", {{"SessionName", session}, {"Role", role}},
                       {{"X-SessionTicket", player.ticket}});
    EXPECT_EQ(answer.status, 200) << answer.body;
    return Text(Body(answer), "/Data/AuthenticationToken");
}

// The websocket handshake with the address the backend gives; true when the service greets it.
bool PubSubHandshake(std::uint16_t backend, std::uint16_t pubsub, const Player& player) {
    auto answer = Post(backend, "/api/ExecuteFunction", {{"FunctionName", "GetWebPubSubClientUrl"}, {"FunctionParameter", {{"Hub", "Notification"}, {"Group", ""}}}},
                       {{"X-EntityToken", player.entityToken}});
    auto url = Text(Body(answer), "/Data/FunctionResult/Result");
    auto path = url.find("/client/");
    if (answer.status != 200 || path == std::string::npos) {
        ADD_FAILURE() << answer.body;
        return false;
    }
    namespace beast = boost::beast;
    boost::asio::io_context ioc;
    beast::websocket::stream<beast::tcp_stream> ws(ioc);
    beast::get_lowest_layer(ws).expires_after(std::chrono::seconds(5));
    beast::get_lowest_layer(ws).connect({boost::asio::ip::make_address("127.0.0.1"), pubsub});
    ws.set_option(beast::websocket::stream_base::decorator([](beast::websocket::request_type& request) {
        request.set(beast::http::field::sec_websocket_protocol, "json.webpubsub.azure.v1");
    }));
    beast::error_code ec;
    ws.handshake("127.0.0.1", url.substr(path), ec);
    if (ec) {
        ADD_FAILURE() << "handshake: " << ec.message();
        return false;
    }
    beast::flat_buffer greeting;
    ws.read(greeting, ec);
    return !ec && beast::buffers_to_string(greeting.data()).find("\"connected\"") != std::string::npos;
}

// Other addresses hold idle connections on the backend, the realtime directory and pub/sub, as
// many as each of them can open; a real player's login, pub/sub handshake and directory lookup
// each succeed on the first try.
TEST(ListenerFloodTest, ARealPlayerIsServedOnTheFirstTryWhileOtherAddressesHoldIdleConnections) {
    ServicesChild services;
    auto backend = services.WaitForPort();
    auto directory = services.WaitForPort("realtime sessions on http://127.0.0.1:");
    auto pubsub = services.WaitForPort("pub/sub on ws://127.0.0.1:");
    ASSERT_TRUE(backend && directory && pubsub) << services.Output();

    // The session's host registered before the flood.
    auto host = Login(backend, "flood-host");
    auto registered = Post(directory, "/directory/Register",
                           {{"SessionName", "flood-room"}, {"Address", "127.0.0.1:9000"}, {"UserId", host.id},
                            {"AuthenticationToken", RealtimeToken(backend, host, "flood-room", "Host")}});
    ASSERT_EQ(registered.status, 200) << registered.body;

    for (int sources : {2, 8}) {
        SCOPED_TRACE(std::to_string(sources) + " sources");
        IdleFlood flood({backend, directory, pubsub}, sources, 512);
        ASSERT_GT(flood.Opened(), 0u);

        auto started = Clock::now();
        auto player = Login(backend, "flood-player-" + std::to_string(sources));
        auto login = Clock::now() - started;
        ASSERT_FALSE(player.ticket.empty());

        started = Clock::now();
        EXPECT_TRUE(PubSubHandshake(backend, pubsub, player));
        auto handshake = Clock::now() - started;

        auto token = RealtimeToken(backend, player, "flood-room", "Client");
        started = Clock::now();
        auto resolved = Post(directory, "/directory/Resolve",
                             {{"SessionName", "flood-room"}, {"UserId", player.id}, {"AuthenticationToken", token}});
        auto lookup = Clock::now() - started;
        EXPECT_EQ(resolved.status, 200) << resolved.body;
        EXPECT_EQ(Text(Body(resolved), "/Data/Address"), "127.0.0.1:9000");

        std::printf("%d sources, %zu idle connections: login %.1f ms, pub/sub address and handshake %.1f ms, "
                    "directory lookup %.1f ms\n",
                    sources, flood.Opened(), Millis(login), Millis(handshake), Millis(lookup));
    }
}

}  // namespace
}  // namespace Orvik::Services::Testing
