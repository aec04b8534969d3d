/*
 * Drives team connections against a running pub/sub service and backend, and in the last test
 * feeds frames to a connection that is never opened. Players are logged in, put into a battle team
 * through the groups service and then joined to its pub/sub group; the callbacks of each joined
 * player write into a record that the tests compare. Team has to run before Join, because the
 * backend gives an address to members only. Arrival is awaited by running the engine until a
 * record has the expected size, so what must not arrive is checked after something sent later, or
 * after a pause.
 */
#include "platform/core/Debug.h"
#include "src/data/Json.h"
#include "src/pubsub/TeamPubSubConnectionFactory.h"
#include "src/remoteapi/BackendGroupAPI.h"
#include "tests/pubsub/PubSubClientFixture.h"

namespace Orvik::AzureWebPubSub::Testing {
namespace {

using Orvik::TeamMessage;
using namespace SharedModels;

// Received on one team connection.
struct Member {
    // The subscriptions made in Join write to this record through a plain pointer, so nothing may
    // be delivered once the record is gone.
    std::shared_ptr<TeamPubSubConnection> connection;
    std::vector<std::string> teamMessages;  // the TeamMessage text of each group notification
    // Filled by the same callback as teamMessages, so entry i of both belongs to one notification.
    std::vector<std::string> senders;       // who the service says sent each of them
    std::vector<ChatMessagePlayerComment> comments;
};

class TeamChannelTest : public PubSubClientTest {
protected:
    // A battle team of the groups service: the leader creates it, invites each member, who accepts.
    std::string Team(const SessionPtr& leader, const std::vector<SessionPtr>& members) {
        RemoteAPI::BackendGroupAPI groups;
        RemoteAPI::APIContext leading(leader);
        // The leader's id in the name keeps the teams of two leaders in one test apart.
        auto key = Await(groups.CreateGroup(leading, "TEAM_" + leader->BackendId()));
        // Invite takes the group as listed, not the key that creation returned. Index 0 is right
        // as long as the leader belongs to one group.
        auto group = Await(groups.ListUpGroup(leading)).at(0);
        for (const auto& member : members) {
            // Each step needs the one before it: the friendship permits the invitation, the
            // invitation shows up in the member's own list, and accepting it makes the membership.
            // Index 0 fits because a member has one open invitation here.
            Befriend(leader->BackendId(), member->BackendId());
            Await(groups.Invite(leading, group, member->BackendId()));
            auto invitations = Await(groups.ListUpOpportunities(RemoteAPI::APIContext(member))).second;
            Await(groups.AcceptInvitation(RemoteAPI::APIContext(member), invitations.at(0)));
        }
        return key.Id;
    }

    // Returns once the service is known to deliver to this player. Both subscriptions are made
    // before Connect, so the record misses nothing from the first frame on.
    std::unique_ptr<Member> Join(const SessionPtr& player, const std::string& group) {
        auto member = std::make_unique<Member>();
        // The record lives on the heap, so this address stays valid when the unique_ptr is
        // returned to the test.
        auto* raw = member.get();
        member->connection = Await(TeamPubSubConnectionFactory::Create(*pubSubApi, player, group, {}));
        member->connection->OnNotification().Subscribe([raw](const auto& n) {
            raw->teamMessages.push_back(n.Notification->Message);
            raw->senders.push_back(n.FromUserId);
        });
        member->connection->OnChatMessage().Subscribe([raw](const auto& m) {
            raw->comments.push_back(*std::dynamic_pointer_cast<const ChatMessagePlayerComment>(m));
        });
        auto connecting = member->connection->Connect();
        EXPECT_TRUE(Wait([&] { return connecting.IsCompleted(); }));
        EXPECT_TRUE(member->connection->IsConnected());
        // Being connected is not yet being in the group: a message sent between the two could pass
        // this player by.
        EXPECT_TRUE(WaitUntilJoined(*member->connection));
        return member;
    }
};

TEST_F(TeamChannelTest, ATeamMessageEchoesToItsSenderAndReachesOnlyMembers) {
    auto leader = Login("leader"), member = Login("member"), other = Login("other"), outsider = Login("outsider");
    auto team1 = Team(leader, {member});
    auto team2 = Team(other, {});
    auto a = Join(leader, team1), b = Join(member, team1), c = Join(other, team2);

    auto sending = a->connection->SendTeamMessage(team1, TeamMessage{"Ping", R"({"At":1})"});
    // The sender's own echo is awaited along with the other member's copy.
    ASSERT_TRUE(Wait([&] { return a->teamMessages.size() == 1 && b->teamMessages.size() == 1; }));
    EXPECT_TRUE(sending.IsCompleted() && !sending.Exception());
    // The notification's text is itself an envelope, so it takes a second parse to reach Type and
    // Data.
    auto envelope = Json::Parse<TeamMessage>(b->teamMessages[0]);
    EXPECT_EQ(envelope.Type, "Ping");
    EXPECT_EQ(envelope.Data, R"({"At":1})");
    EXPECT_EQ(a->senders, std::vector<std::string>{leader->BackendId()});
    EXPECT_EQ(b->senders, std::vector<std::string>{leader->BackendId()});

    // What the other team then hears is its own message only.
    auto own = c->connection->SendTeamMessage(team2, TeamMessage{"Pong", "{}"});
    // Had the Ping leaked into this team, it would be entry 0 and the check below would read Ping
    // instead of Pong.
    ASSERT_TRUE(Wait([&] { return c->teamMessages.size() == 1; }));
    EXPECT_EQ(Json::Parse<TeamMessage>(c->teamMessages[0]).Type, "Pong");
    EXPECT_EQ(a->teamMessages.size(), 1u);

    // Not a member: the backend gives no address.
    auto refused = TeamPubSubConnectionFactory::Create(*pubSubApi, outsider, team1, {});
    // Only completion is awaited, not the result, so that the exception comes out inside
    // EXPECT_THROW.
    ASSERT_TRUE(Wait([&] { return refused.IsCompleted(); }));
    EXPECT_THROW(refused.GetResult(), std::runtime_error);
}

TEST_F(TeamChannelTest, AMemberTheLeaderRemovesHearsTheTeamNoMore) {
    auto leader = Login("kick-leader"), member = Login("kick-member");
    auto team = Team(leader, {member});
    auto a = Join(leader, team), b = Join(member, team);
    RemoteAPI::BackendGroupAPI groups;
    RemoteAPI::APIContext leading(leader);
    auto group = Await(groups.ListUpGroup(leading)).at(0);
    // Both connections have joined by now, so this tests that removal acts on a live connection
    // and not just on a later Create.
    Await(groups.Kick(leading, group, member->Entity()));

    auto sending = a->connection->SendTeamMessage(team, TeamMessage{"Ping", "{}"});
    ASSERT_TRUE(Wait([&] { return a->teamMessages.size() == 1; }));
    // The same fan-out would have written to the removed member; give its frame time to arrive.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    // The predicate watches the steady clock because the fixture's clock moves only when stepped.
    // The engine runs meanwhile, so a late frame would still be recorded.
    RunUntil([&] { return std::chrono::steady_clock::now() >= until; }, 2'000'000);
    EXPECT_TRUE(b->teamMessages.empty());
    EXPECT_TRUE(b->connection->IsConnected()) << "only the group is left";
}

TEST_F(TeamChannelTest, TeamChatLinesComeOnlyFromTheBackendWithTheirAuthor) {
    auto leader = Login("chat-leader"), member = Login("chat-member");
    auto team = Team(leader, {member});
    auto a = Join(leader, team), b = Join(member, team);

    ChatMessagePlayerComment comment;
    comment.PlayerId = member->BackendId();  // not who sends it
    comment.IconId = "not-held";
    comment.Message = "ready?";
    Await(a->connection->SendChatMessage(comment));
    ASSERT_TRUE(Wait([&] { return a->comments.size() == 1 && b->comments.size() == 1; }));
    // The claimed author has been replaced by the real sender and the icon cleared; only the text
    // came through as written.
    EXPECT_EQ(b->comments[0].PlayerId, leader->BackendId());
    EXPECT_EQ(b->comments[0].IconId, "");
    EXPECT_EQ(b->comments[0].Message, "ready?");

    // A chat line sent over the socket is refused by the service.
    Notification forged;
    forged.Type = "ChatMessage";
    forged.Message = Json::Dump(ChatMessage::Create(comment));
    a->connection->SendToGroup(team, forged).Forget();
    // This Ping is the marker: it leaves after the forged line on the same connection, and the
    // comment count is read once it has arrived.
    a->connection->SendTeamMessage(team, TeamMessage{"Ping", "{}"}).Forget();
    ASSERT_TRUE(Wait([&] { return b->teamMessages.size() == 1; }));
    EXPECT_EQ(b->comments.size(), 1u);
}

TEST_F(TeamChannelTest, WhatArrivesIsSortedIntoTeamMessagesAndChatLinesAndKeptForLateSubscribers) {
    // Connect is never called, so the address is not used. Frames go straight into HandleMessage
    // while nobody is subscribed.
    TeamPubSubConnection connection({}, "ws://127.0.0.1:1/", "Team", "team-1");
    Platform::Core::LogCapture log;
    auto message = [](const std::string& data) { return PubSubMessageSchema{"message", "group", "", data, "P9"}; };
    connection.HandleMessage({"system", "", "connected", "", ""});
    // One decoding of this frame leaves Message as {"Type":"Ping","Data":"{}"}, the text expected
    // below.
    connection.HandleMessage(message(R"({"Type":"GroupMessage","Message":"{\"Type\":\"Ping\",\"Data\":\"{}\"}"})"));
    connection.HandleMessage(message(R"({"Type":"Reward","Data":{"RewardIds":[]}})"));
    connection.HandleMessage(message(
        R"({"Type":"ChatMessage","Message":"{\"Type\":\"PlayerComment\",\"Data\":\"{\\\"PlayerId\\\":\\\"P1\\\",\\\"Message\\\":\\\"hi\\\"}\"}"})"));
    // An unknown kind of chat message throws, whereas the unknown notification type above is
    // logged and dropped. Neither keeps the next frame from being handled.
    EXPECT_THROW(connection.HandleMessage(message(R"({"Type":"ChatMessage","Message":"{\"Type\":\"Sticker\",\"Data\":\"{}\"}"})")),
                 std::runtime_error);
    connection.HandleMessage(message(R"({"Type":"GroupMessage","Message":"second"})"));
    // Published by the service itself: nobody's id is handed on, whatever the frame claims.
    connection.HandleMessage({"message", "server", "", R"({"Type":"GroupMessage","Message":"third"})", "P9"});
    EXPECT_TRUE(log.Contains("[Team] サービスへ接続しました"));
    EXPECT_TRUE(log.Contains("[Team] Unknown notification type: Reward"));

    std::vector<std::string> notifications;
    std::vector<std::string> senders;
    std::vector<std::string> chat;
    // Subscribing hands over the kept items in order of arrival before it returns; the checks
    // follow without running the engine.
    connection.OnNotification().Subscribe([&](const auto& n) {
        notifications.push_back(n.Notification->Message);
        senders.push_back(n.FromUserId);
    });
    connection.OnChatMessage().Subscribe([&](const auto& m) {
        chat.push_back(std::dynamic_pointer_cast<const ChatMessagePlayerComment>(m)->Message);
    });
    EXPECT_EQ(notifications, (std::vector<std::string>{R"({"Type":"Ping","Data":"{}"})", "second", "third"}));
    EXPECT_EQ(senders, (std::vector<std::string>{"P9", "P9", ""}));
    EXPECT_EQ(chat, (std::vector<std::string>{"hi"}));
}

}  // namespace
}  // namespace Orvik::AzureWebPubSub::Testing
