/*
 * Holds a running service to its caps on connections and on handshakes still in progress, counted
 * per source address. Silent or fully upgraded connections from other loopback addresses fill the
 * places, then a client on the usual address tries to get in. The numbers in each test follow from
 * the caps its fixture sets in Configure, before the service is built.
 */
#include <sys/socket.h>

#include <algorithm>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <memory>
#include <string>
#include <vector>

#include "tests/services/pubsub/PubSubServiceFixture.h"

namespace Orvik::Services::PubSub::Testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

// A connection from another loopback address than the real clients' 127.0.0.1: silent, or through
// its websocket handshake with a valid token.
class SourceConnection {
public:
    SourceConnection(std::uint16_t port, const char* source) : ws_(ioc_) {
        auto& socket = beast::get_lowest_layer(ws_).socket();
        socket.open(tcp::v4());
        // Has to come before connect: it fixes the address the service counts this connection
        // under. Port 0 leaves the port to the kernel.
        socket.bind({asio::ip::make_address(source), 0});
        socket.connect({asio::ip::make_address("127.0.0.1"), port});
    }
    void Handshake(const std::string& token) {
        ws_.set_option(beast::websocket::stream_base::decorator([](beast::websocket::request_type& request) {
            request.set(beast::http::field::sec_websocket_protocol, PubSubService::SubProtocol);
        }));
        ws_.handshake("127.0.0.1", "/client/hubs/Notification?access_token=" + token);
    }
    // True when the service closed the connection within a second.
    bool Closed() {
        // recv gives 0 after an orderly close and an error such as ECONNRESET after an abrupt one;
        // EAGAIN means the second ran out with the connection still there. A byte of data counts
        // as not closed.
        auto& socket = beast::get_lowest_layer(ws_).socket();
        timeval timeout{1, 0};
        setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        char c;
        ssize_t n = recv(socket.native_handle(), &c, 1, 0);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    // Declared before the stream that uses it, so it is destroyed after it.
    asio::io_context ioc_;
    beast::websocket::stream<beast::tcp_stream> ws_;
};

class PubSubFloodTest : public PubSubServiceTest {
protected:
    void Configure(PubSubServiceOptions& options) override {
        options.maxConnections = 4;
        options.maxConnectionsPerSource = 4;
        // The default share of four places would be one handshake; 4 lifts it, so the tests meet
        // the total cap.
        options.maxHandshakesPerSource = 4;
    }
    bool CountIs(std::size_t count) {
        return Wait([&] { return service->ConnectionCount() == count; });
    }
};

class PubSubShareTest : public PubSubServiceTest {
protected:
    void Configure(PubSubServiceOptions& options) override { options.maxConnections = 32; }
};

TEST_F(PubSubShareTest, OneSourceHoldsASixteenthOfThePlacesInHandshakes) {
    std::vector<std::unique_ptr<SourceConnection>> silent;
    // 32 places / 16 = 2 handshakes for this source, so four of the six are closed.
    for (int i = 0; i < 6; ++i) silent.push_back(std::make_unique<SourceConnection>(service->Port(), "127.0.0.2"));
    EXPECT_TRUE(silent.back()->Closed());
    EXPECT_EQ(service->ConnectionCount(), 2u);
    auto client = Connect("P1", "Notification");
    EXPECT_TRUE(client->IsOpen());
}

// Every place is taken: the newcomer gets the place of the oldest handshake of the source holding
// the most, and a source holding fewer keeps its own.
TEST_F(PubSubFloodTest, ANewcomerAtTheCapTakesThePlaceOfTheLargestSourcesOldestHandshake) {
    std::vector<std::unique_ptr<SourceConnection>> larger;
    for (int i = 0; i < 3; ++i) larger.push_back(std::make_unique<SourceConnection>(service->Port(), "127.0.0.2"));
    SourceConnection smaller(service->Port(), "127.0.0.3");
    ASSERT_TRUE(CountIs(4));

    auto client = Connect("P1", "Notification");
    EXPECT_TRUE(client->IsOpen());
    EXPECT_TRUE(larger[0]->Closed());
    // One place freed and one taken: still 4.
    EXPECT_EQ(service->ConnectionCount(), 4u);
}

TEST_F(PubSubFloodTest, OpenConnectionsAreNeverClosedForRoom) {
    std::vector<std::unique_ptr<SourceConnection>> open;
    for (int i = 0; i < 4; ++i) {
        open.push_back(std::make_unique<SourceConnection>(service->Port(), "127.0.0.2"));
        // A different player each time, so the limit per player frees no place.
        open.back()->Handshake(Token("P" + std::to_string(i), "Notification"));
    }
    ASSERT_TRUE(CountIs(4));
    RecordingSocket refused(Url("Notification", Token("P9", "Notification")));
    refused.Open();
    ASSERT_TRUE(Wait([&] { return refused.IsClosed(); }));
    EXPECT_EQ(std::count(refused.events.begin(), refused.events.end(), "open"), 0);
    EXPECT_EQ(service->ConnectionCount(), 4u);
}

}  // namespace
}  // namespace Orvik::Services::PubSub::Testing
