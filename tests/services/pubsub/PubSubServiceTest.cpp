/*
 * Drives the service from outside through real websocket clients and checks what each one
 * receives: refusals at the handshake, acks for joins and sends, group and player messages, and
 * close codes. Connect returns after the greeting, so message counts start at one, and a joined
 * client stands at two. Sends and publishes are asynchronous, so a test waits for a count or an
 * ack before it looks at content. Where something must not arrive, a test often sends a marker
 * afterwards and checks that the marker is the next message. The derived fixtures shrink the
 * limits until a few connections reach them.
 */
#include <utility>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/services/pubsub/PubSubServiceFixture.h"

namespace Orvik::Services::PubSub::Testing {
namespace {

using nlohmann::json;

json Parse(const std::string& text) { return json::parse(text); }

// The ackId comes back in the service's answer, which is how Ack finds it. Ids need to differ
// within one connection but may repeat across clients.
std::string Join(const std::string& group, int ackId) {
    return json{{"type", "joinGroup"}, {"group", group}, {"ackId", ackId}}.dump();
}

std::string SendToGroup(const std::string& group, int ackId, const json& data, bool noEcho = false) {
    return json{{"type", "sendToGroup"}, {"group", group}, {"ackId", ackId}, {"noEcho", noEcho},
                {"dataType", "json"},    {"data", data}}
        .dump();
}

// Searches everything received so far and returns the first match, or a JSON null while the ack is
// still on its way, so waits compare the result with nullptr. Indexing that null yields null
// again, so a missing ack fails an expectation instead of throwing.
json Ack(const RecordingSocket& client, int ackId) {
    for (const auto& text : client.Messages()) {
        auto frame = Parse(text);
        if (frame["type"] == "ack" && frame["ackId"] == ackId) return frame;
    }
    return nullptr;
}

class PubSubServiceHandshakeTest : public PubSubServiceTest {};

TEST_F(PubSubServiceHandshakeTest, RefusesBadTokensHubsAndProtocolsAtTheHandshake) {
    auto expired = Token("P1", "Lobby", "0", std::chrono::seconds(30));
    auto valid = Token("P1", "Lobby", "0");
    auto tampered = valid;
    // Flips the lowest bit of the third character after the first dot. The token keeps its length
    // and its other characters, so one changed character must be enough for a refusal.
    tampered[tampered.find('.') + 3] ^= 1;
    struct Case {
        const char* name;
        std::string url;
        std::vector<std::string> protocols;
        int status;
    };
    // One second past the 30 the first token was given. The ten-minute token behind the tampered
    // case still has 9:29 left, so that refusal cannot come from its age.
    Advance(std::chrono::seconds(31));
    const Case cases[] = {
        {"forged", Url("Lobby", PubSubAccessToken::Mint({"P1", "Lobby", "0", Now() + std::chrono::minutes(5)},
                                                         "another secret", Now())),
         {PubSubService::SubProtocol}, 401},
        {"tampered", Url("Lobby", tampered), {PubSubService::SubProtocol}, 401},
        {"expired", Url("Lobby", expired), {PubSubService::SubProtocol}, 401},
        {"other hub", Url("Team", Token("P1", "Lobby", "0")), {PubSubService::SubProtocol}, 401},
        {"no token", Url("Lobby", ""), {PubSubService::SubProtocol}, 401},
        {"unknown hub", Url("Chat", Token("P1", "Chat")), {PubSubService::SubProtocol}, 404},
        {"no subprotocol", Url("Lobby", Token("P1", "Lobby", "0")), {}, 400},
        {"other subprotocol", Url("Lobby", Token("P1", "Lobby", "0")), {"json.webpubsub.azure.v2"}, 400},
    };
    // The HTTP status reaches the client in its error text. 1006 is the code a websocket reports
    // when it ended without a close frame, as it must when the upgrade never happened.
    for (const auto& c : cases) {
        RecordingSocket client(c.url, c.protocols);
        client.Open();
        ASSERT_TRUE(Wait([&] { return client.IsClosed(); })) << c.name;
        EXPECT_EQ(client.events.size(), 2u) << c.name;
        EXPECT_EQ(client.LastError(), "The server refused the websocket upgrade: HTTP " + std::to_string(c.status))
            << c.name;
        EXPECT_EQ(client.closeCode, 1006) << c.name;
    }
    // Refused handshakes must give their places back, or bad requests would use up the connection
    // cap.
    EXPECT_TRUE(Wait([&] { return service->ConnectionCount() == 0; }));
}

TEST_F(PubSubServiceTest, GreetsAConnectionWithTheAuthenticatedPlayer) {
    auto client = Connect("P1", "Notification");
    EXPECT_EQ(client->socket.Protocol(), PubSubService::SubProtocol);
    auto connected = Parse(client->Messages().at(0));
    EXPECT_EQ(connected["type"], "system");
    EXPECT_EQ(connected["event"], "connected");
    EXPECT_EQ(connected["userId"], "P1");
}

// Separates two refusals: a well-formed group the token does not name is Forbidden, and so is any
// group for a token without one, while an empty group name is an InvalidRequest whatever the token
// says.
TEST_F(PubSubServiceTest, AConnectionJoinsOnlyTheGroupItsTokenNames) {
    auto lobby = Connect("P1", "Lobby", "2");
    lobby->Send(Join("3", 0));
    lobby->Send(Join("2", 1));
    lobby->Send(Join("", 2));
    auto notification = Connect("P1", "Notification");
    notification->Send(Join("2", 0));
    // The greeting and three acks. A refused join leaves the connection open, so the later joins
    // are still answered.
    ASSERT_TRUE(WaitMessages(*lobby, 4));
    ASSERT_TRUE(WaitMessages(*notification, 2));
    EXPECT_EQ(Ack(*lobby, 0)["success"], false);
    EXPECT_EQ(Ack(*lobby, 0)["error"]["name"], "Forbidden");
    EXPECT_EQ(Ack(*lobby, 1)["success"], true);
    EXPECT_EQ(Ack(*lobby, 2)["error"]["name"], "InvalidRequest");
    EXPECT_EQ(Ack(*notification, 0)["error"]["name"], "Forbidden");
}

TEST_F(PubSubServiceTest, ClientsCannotPublishOnTheLobby) {
    auto author = Connect("P1", "Lobby", "0");
    auto reader = Connect("P2", "Lobby", "0");
    author->Send(Join("0", 0));
    reader->Send(Join("0", 0));
    ASSERT_TRUE(WaitMessages(*author, 2));
    ASSERT_TRUE(WaitMessages(*reader, 2));
    json line = {{"Type", "ChatMessage"}, {"Message", "forged"}, {"CreatedAt", "2026-01-01T00:00:00Z"}};
    author->Send(SendToGroup("0", 1, line));
    // The refusal is awaited before the service publishes. A copy of the forged line passed on to
    // the reader would then come ahead of the service's line and take index 2.
    ASSERT_TRUE(WaitMessages(*author, 3));
    EXPECT_EQ(Ack(*author, 1)["error"]["name"], "Forbidden");
    // The service's own line is the next thing the reader gets.
    service->PublishToGroup("Lobby", "0", R"({"Type":"ChatMessage","Message":"from the backend"})");
    ASSERT_TRUE(WaitMessages(*reader, 3));
    auto message = Parse(reader->Messages().at(2));
    EXPECT_EQ(message["type"], "message");
    EXPECT_EQ(message["from"], "server");
    EXPECT_EQ(message["data"]["Message"], "from the backend");
}

// Members of a Team group may publish, but not every type: a GroupMessage is relayed and a
// ChatMessage is Forbidden, even from a member. Publishing to a group the token does not name is
// refused too.
TEST_F(PubSubServiceTest, TeamMessagesEchoToTheSenderAndReachOnlyMembers) {
    auto leader = Connect("P1", "Team", "team-a");
    auto member = Connect("P2", "Team", "team-a");
    auto stranger = Connect("P3", "Team", "team-b");
    for (auto* client : {leader.get(), member.get()}) client->Send(Join("team-a", 0));
    stranger->Send(Join("team-b", 0));
    for (auto* client : {leader.get(), member.get(), stranger.get()}) ASSERT_TRUE(WaitMessages(*client, 2));

    json ready = {{"Type", "GroupMessage"}, {"Message", R"({"Type":"Ping","Data":"{}"})"}, {"CreatedAt", "0001-01-01T00:00:00"}};
    json chat = {{"Type", "ChatMessage"}, {"Message", "forged line"}};
    leader->Send(SendToGroup("team-a", 1, chat));
    leader->Send(SendToGroup("team-a", 2, ready));
    member->Send(SendToGroup("team-b", 1, ready));  // not its group
    ASSERT_TRUE(Wait([&] { return Ack(*leader, 2) != nullptr && Ack(*member, 1) != nullptr && member->Messages().size() >= 3; }));
    EXPECT_EQ(Ack(*leader, 1)["error"]["name"], "Forbidden");
    EXPECT_EQ(Ack(*leader, 2)["success"], true);
    EXPECT_EQ(Ack(*member, 1)["error"]["name"], "Forbidden");

    // The sender is checked like the other member, as it gets its own message back by default.
    // Exactly one message also shows that the refused ChatMessage was not relayed, and the data
    // must arrive unchanged under the sender's authenticated id.
    for (auto* client : {leader.get(), member.get()}) {
        std::vector<json> received;
        for (const auto& text : client->Messages())
            if (Parse(text)["type"] == "message") received.push_back(Parse(text));
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0]["from"], "group");
        EXPECT_EQ(received[0]["fromUserId"], "P1");
        EXPECT_EQ(received[0]["group"], "team-a");
        EXPECT_EQ(received[0]["data"], ready);
    }
    // The stranger holds a greeting and a join ack, so the marker belongs at index 2. Anything
    // leaked from team-a would sit there instead.
    service->PublishToGroup("Team", "team-b", R"({"marker":true})");
    ASSERT_TRUE(WaitMessages(*stranger, 3));
    EXPECT_EQ(Parse(stranger->Messages().at(2))["data"]["marker"], true);

    leader->Send(SendToGroup("team-a", 3, ready, true));
    ASSERT_TRUE(WaitMessages(*member, 4));
    ASSERT_TRUE(Wait([&] { return Ack(*leader, 3) != nullptr; }));
    // Counts relayed messages and leaves out greetings and acks, as the leader gets an ack for the
    // noEcho send as well. The member goes from 1 to 2 while the leader stays at 1.
    auto received = [](const RecordingSocket& client) {
        auto messages = client.Messages();
        return std::count_if(messages.begin(), messages.end(),
                             [](const std::string& text) { return Parse(text)["type"] == "message"; });
    };
    EXPECT_EQ(received(*member), 2);
    EXPECT_EQ(received(*leader), 1) << "noEcho keeps the sender's copy back";
}

TEST_F(PubSubServiceTest, PublishesToEveryConnectionOfOnePlayer) {
    auto first = Connect("P1", "Notification");
    auto second = Connect("P1", "Notification");
    auto other = Connect("P2", "Notification");
    auto lobby = Connect("P1", "Lobby", "0");
    // Hub and player select the receivers together: both Notification connections of P1 get the
    // reward, and P1's Lobby connection keeps nothing but its greeting. No group is joined, so
    // delivery to a player does not depend on membership.
    service->PublishToUser("Notification", "P1", R"({"Type":"Reward"})");
    service->PublishToUser("Notification", "P2", R"({"Type":"Other"})");
    service->PublishToUser("Notification", "P1", "not json");
    ASSERT_TRUE(WaitMessages(*first, 2));
    ASSERT_TRUE(WaitMessages(*second, 2));
    ASSERT_TRUE(WaitMessages(*other, 2));
    EXPECT_EQ(Parse(first->Messages().at(1))["data"]["Type"], "Reward");
    EXPECT_EQ(Parse(second->Messages().at(1))["data"]["Type"], "Reward");
    EXPECT_EQ(Parse(other->Messages().at(1))["data"]["Type"], "Other");
    EXPECT_EQ(lobby->Messages().size(), 1u);
}

class PubSubServiceLimitTest : public PubSubServiceTest {
protected:
    void Configure(PubSubServiceOptions& options) override {
        options.maxConnections = 3;
        // All clients here share one loopback address. A cap per source below the total would
        // refuse them before the total of 3 is reached.
        options.maxConnectionsPerSource = 3;
        options.maxFrameBytes = 1024;
        options.maxQueuedBytes = 256 * 1024;
    }
};

TEST_F(PubSubServiceLimitTest, AFrameOverTheLimitEndsItsConnection) {
    auto client = Connect("P1", "Team", "g");
    // The group name alone is 2000 bytes against a limit of 1024. 1009 is the websocket code for a
    // message too big; the service ends the connection instead of answering with an error ack.
    client->Send(Join(std::string(2000, 'g'), 0));
    ASSERT_TRUE(Wait([&] { return client->IsClosed(); }));
    EXPECT_EQ(client->closeCode, 1009);
}

TEST_F(PubSubServiceLimitTest, ConnectionsOverTheCapAreClosed) {
    auto a = Connect("P1", "Notification");
    auto b = Connect("P2", "Notification");
    auto c = Connect("P3", "Notification");
    RecordingSocket refused(Url("Notification", Token("P4", "Notification")));
    refused.Open();
    ASSERT_TRUE(Wait([&] { return refused.IsClosed(); }));
    EXPECT_EQ(std::count(refused.events.begin(), refused.events.end(), "open"), 0);
    // Destroying the client gives up its place, but the service notices only later, so the count
    // is awaited before the next client connects. P4, refused a moment ago, is then let in.
    a.reset();
    ASSERT_TRUE(Wait([&] { return service->ConnectionCount() == 2; }));
    auto d = Connect("P4", "Notification");
    EXPECT_TRUE(d->IsOpen());
}

TEST_F(PubSubServiceLimitTest, AReceiverThatStopsReadingIsDroppedWithinItsQueueLimit) {
    namespace beast = boost::beast;
    boost::asio::io_context ioc;
    beast::websocket::stream<beast::tcp_stream> raw(ioc);
    beast::get_lowest_layer(raw).connect({boost::asio::ip::make_address("127.0.0.1"), service->Port()});
    raw.set_option(beast::websocket::stream_base::decorator([](beast::websocket::request_type& request) {
        request.set(beast::http::field::sec_websocket_protocol, PubSubService::SubProtocol);
    }));
    auto token = Token("P1", "Notification");
    raw.handshake("127.0.0.1", "/client/hubs/Notification?access_token=" + token);
    // It never reads again: the service must stop queueing for it.
    std::string payload = "\"" + std::string(60 * 1024, 'x') + "\"";
    std::size_t highest = 0;
    bool dropped = false;
    // One payload is 61,442 bytes, so four fit within the 262,144 allowed and a fifth does not.
    // The kernel's socket buffers take the first ones before the service has to queue, which is
    // why the loop may need many rounds.
    for (int i = 0; i < 400 && !dropped; ++i) {
        service->PublishToUser("Notification", "P1", payload);
        // The predicate holds at once: this call is there to sample the queue after each publish,
        // not to wait for a state.
        Wait([&] {
            highest = std::max(highest, service->QueuedBytes());
            return true;
        });
        dropped = service->ConnectionCount() == 0;
    }
    EXPECT_TRUE(Wait([&] { return service->ConnectionCount() == 0; }));
    EXPECT_LE(highest, 256u * 1024);
    // Dropping the connection must also release the bytes counted for it, or the total would creep
    // up with each slow reader.
    EXPECT_EQ(service->QueuedBytes(), 0u);
}

TEST_F(PubSubServiceTest, ARemovedMemberStopsReceivingAtOnceAndItsOldAddressNoLongerJoins) {
    auto stays = Connect("P1", "Team", "team-a");
    auto removed = Connect("P2", "Team", "team-a");
    for (auto* client : {stays.get(), removed.get()}) client->Send(Join("team-a", 0));
    for (auto* client : {stays.get(), removed.get()}) ASSERT_TRUE(WaitMessages(*client, 2));
    // Minted before the removal and far from expiry, so only the removal can make it useless for
    // joining.
    auto oldToken = Token("P2", "Team", "team-a");

    service->RemoveGroupMember("Team", "team-a", "P2");
    service->PublishToGroup("Team", "team-a", R"({"after":"removal"})");
    // Goes by player instead of group and so still reaches P2, whose connection stays open. As
    // P2's third message it shows that the group message published before it was skipped.
    service->PublishToUser("Team", "P2", R"({"marker":true})");
    ASSERT_TRUE(WaitMessages(*stays, 3));
    ASSERT_TRUE(WaitMessages(*removed, 3));
    EXPECT_EQ(Parse(stays->Messages().at(2))["data"]["after"], "removal");
    EXPECT_EQ(Parse(removed->Messages().at(2))["data"]["marker"], true) << "the group's message never reached it";

    json line = {{"Type", "GroupMessage"}, {"Message", "{}"}};
    removed->Send(SendToGroup("team-a", 1, line));
    removed->Send(Join("team-a", 2));
    // The old token still opens a connection and gets a greeting. The removal is enforced at the
    // join.
    RecordingSocket reopened(Url("Team", oldToken));
    reopened.Open();
    ASSERT_TRUE(WaitMessages(reopened, 1));
    reopened.Send(Join("team-a", 0));
    ASSERT_TRUE(Wait([&] { return Ack(*removed, 2) != nullptr && Ack(reopened, 0) != nullptr; }));
    EXPECT_EQ(Ack(*removed, 1)["error"]["name"], "Forbidden");
    EXPECT_EQ(Ack(*removed, 2)["error"]["name"], "Forbidden");
    EXPECT_EQ(Ack(reopened, 0)["error"]["name"], "Forbidden");

    // Taken back in later, the player's new address joins again.
    Advance(std::chrono::seconds(1));
    // Without the step of the clock this token would be minted at the very time of the removal,
    // like the old one, and its time would not tell the two apart.
    auto readmitted = Connect("P2", "Team", "team-a");
    readmitted->Send(Join("team-a", 0));
    ASSERT_TRUE(WaitMessages(*readmitted, 2));
    EXPECT_EQ(Ack(*readmitted, 0)["success"], true);
    // Greeting, join ack and the message after the removal. P2's refused send never got here.
    EXPECT_EQ(stays->Messages().size(), 3u) << "other groups and members are untouched";
}

TEST_F(PubSubServiceTest, StoppingClosesEveryConnectionAsGoingAway) {
    auto a = Connect("P1", "Notification");
    auto b = Connect("P2", "Lobby", "0");
    // Stop waits for the clients' answers, which this thread gives by running frames.
    std::thread stopper([&] { service->Stop(); });
    EXPECT_TRUE(Wait([&] { return a->IsClosed() && b->IsClosed(); }));
    // Joined only after both clients have closed. Joining first would block the thread that runs
    // their frames, and with it the answers Stop waits for.
    stopper.join();
    EXPECT_EQ(a->closeCode, 1001);
    EXPECT_EQ(b->closeCode, 1001);
    EXPECT_FALSE(service->Running());
}

// A TCP connection from another loopback address than the real clients' 127.0.0.1.
std::unique_ptr<boost::asio::ip::tcp::socket> FloodSocket(boost::asio::io_context& ioc, std::uint16_t port) {
    // Connects and writes nothing, so the service holds it as a handshake in progress. The
    // io_context has to outlive the returned socket.
    auto socket = std::make_unique<boost::asio::ip::tcp::socket>(ioc);
    socket->open(boost::asio::ip::tcp::v4());
    socket->bind({boost::asio::ip::make_address("127.0.0.2"), 0});
    socket->connect({boost::asio::ip::make_address("127.0.0.1"), port});
    return socket;
}

class PubSubServiceFloodTest : public PubSubServiceTest {
protected:
    void Configure(PubSubServiceOptions& options) override {
        // 8 / 16 rounds down to 0, so the minimum of one handshake per source applies. The 300 ms
        // run in real time, not on the stepped clock, and keep the wait for the timeout short.
        options.maxConnections = 8;
        options.maxConnectionsPerPlayer = 2;
        options.handshakeTimeout = std::chrono::milliseconds(300);
    }
};

// A source holds a sixteenth of the places in handshakes (at least one).
TEST_F(PubSubServiceFloodTest, OneSourceHoldsItsShareOfHandshakesUntilTheyRunOut) {
    // Asks a default-built options object, because the fixture shortens its own timeout.
    EXPECT_LE(PubSubServiceOptions{}.handshakeTimeout, std::chrono::seconds(5));
    boost::asio::io_context ioc;
    std::vector<std::unique_ptr<boost::asio::ip::tcp::socket>> flood;
    // As many connections as there are places: without the share, they would leave none for the
    // client.
    for (int i = 0; i < 8; ++i) flood.push_back(FloodSocket(ioc, service->Port()));
    ASSERT_TRUE(Wait([&] { return service->ConnectionCount() == 1; }));
    auto client = Connect("P1", "Notification");
    ASSERT_TRUE(client->IsOpen());
    EXPECT_EQ(service->ConnectionCount(), 2u);
    service->PublishToUser("Notification", "P1", R"({"served":true})");
    ASSERT_TRUE(WaitMessages(*client, 2));
    // Handshakes never sent run out, and the places come free.
    EXPECT_TRUE(Wait([&] { return service->ConnectionCount() == 1; }));
    EXPECT_TRUE(client->IsOpen());
}

// The limit of two counts per player and hub. P1 already has three connections when the third
// Lobby one arrives, but the one on Notification does not count, so the oldest on Lobby is closed
// with 1008, the code for a policy violation.
TEST_F(PubSubServiceFloodTest, ANewConnectionOfAPlayerReplacesItsOldestOnTheHub) {
    auto first = Connect("P1", "Lobby", "0");
    auto second = Connect("P1", "Lobby", "0");
    auto notification = Connect("P1", "Notification");
    for (auto* client : {first.get(), second.get()}) client->Send(Join("0", 0));
    ASSERT_TRUE(WaitMessages(*first, 2));
    ASSERT_TRUE(WaitMessages(*second, 2));
    auto third = Connect("P1", "Lobby", "0");
    ASSERT_TRUE(Wait([&] { return first->IsClosed(); }));
    EXPECT_EQ(first->closeCode, 1008);
    EXPECT_EQ(first->closeReason, "Replaced by a newer connection");
    third->Send(Join("0", 0));
    ASSERT_TRUE(WaitMessages(*third, 2));
    // Greeting, join ack and this line make three for each survivor: the replacement took neither
    // the second connection's membership nor the newcomer's right to join.
    service->PublishToGroup("Lobby", "0", R"({"line":1})");
    ASSERT_TRUE(WaitMessages(*second, 3));
    ASSERT_TRUE(WaitMessages(*third, 3));
    EXPECT_TRUE(notification->IsOpen()) << "another hub keeps its own connections";
    // Four connections made, one replaced.
    EXPECT_TRUE(Wait([&] { return service->ConnectionCount() == 3; }));
}

}  // namespace
}  // namespace Orvik::Services::PubSub::Testing
