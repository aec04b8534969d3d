/*
 * Follows notifications from the backend or a server to the typed records a player's client
 * receives, and checks when the controller's connection is made, kept, given up and made again.
 * Most tests call NewController first and then publish a login, which starts the fetch of the
 * address and the connection; whatever should arrive live is sent only after Up holds. What the
 * controller passes on collects in received. Two tests work below the controller, one on the
 * factory alone and one on a connection to a scripted server.
 */
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "services/backend/ServerApi.h"
#include "src/pubsub/NotificationPubSubController.h"
#include "src/pubsub/PubSubNotificationFactory.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendGroupAPI.h"
#include "tests/platform/pubsub/testing/ScriptedWebSocketServer.h"
#include "tests/pubsub/PubSubClientFixture.h"

namespace Orvik::AzureWebPubSub::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::PubSub::Testing::ScriptedPeer;
using Platform::PubSub::Testing::ScriptedWebSocketServer;
using namespace SharedModels;

class NotificationChannelTest : public PubSubClientTest {
protected:
    // Subscribes before Start runs, since the controller does not repeat earlier notifications to
    // late subscribers. The pointer returned is not the caller's to delete: the component belongs
    // to its game object.
    NotificationPubSubController* NewController() {
        auto* controller = GameObject::Create("NotificationPubSubController")->AddComponent<NotificationPubSubController>();
        controller->Inject(pubSubApi, login);
        controller->OnNotification().Subscribe([this](const auto& n) { received.push_back(n); });
        RunFrames(1);  // Start
        return controller;
    }
    static bool Up(const NotificationPubSubController* controller) {
        // The holder is null until the address has been fetched, so it is checked before the
        // connection is asked.
        return controller->AutoConnection() && controller->AutoConnection()->Connection()->IsConnected();
    }
    std::vector<NotificationPubSubController::NotificationPtr> received;
};

TEST_F(NotificationChannelTest, ARewardReachedInACloudFunctionArrivesAsARewardNotification) {
    auto player = Login("rewarded");
    auto* controller = NewController();
    login->Publish(player);
    ASSERT_TRUE(Wait([&] { return Up(controller); }));

    SetTitleData("Achievements", R"([{"AchievementId": "play", "StatisticsName": "GamePlayCount", "ResetType": "permanent",
        "Rewards": [{"RewardId": "play-1", "ItemId": "gold_pack_1000", "Count": 1}]}])");
    // Raises the statistic on the server's side first, so that the cloud function below finds
    // reward play-1 reached and sends the notification.
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        server.UpdateStatistics(player->BackendId(), {{"GamePlayCount", 1}});
    });
    auto update = Await(RemoteAPI::BackendAPI::ExecuteAzureCloudScript(RemoteAPI::APIContext(player), "UpdateAchievement"));
    ASSERT_EQ(update.Status, "ok");
    ASSERT_TRUE(Wait([&] { return !received.empty(); }));
    // The list holds base pointers; the cast gives null for another record type, and the ASSERT
    // stops the test before such a null is used.
    auto reward = std::dynamic_pointer_cast<const RewardNotification>(received.at(0));
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->Type, "Reward");
    EXPECT_EQ(reward->Data.RewardIds, (std::vector<std::string>{"play-1"}));
    EXPECT_EQ(reward->Data.StatisticsName, "GamePlayCount");

    // A late subscriber to the controller misses it; the connection keeps everything.
    int late = 0;
    controller->OnNotification().Subscribe([&](const auto&) { ++late; });
    int kept = 0;
    auto connection = std::dynamic_pointer_cast<NotificationPubSubConnection>(controller->AutoConnection()->Connection());
    // The notification is already in, and no frame runs before the checks, so the 1 counted here
    // is a replay made during Subscribe.
    connection->OnNotification().Subscribe([&](const auto&) { ++kept; });
    EXPECT_EQ(late, 0);
    EXPECT_EQ(kept, 1);
}

TEST_F(NotificationChannelTest, ATeamInvitationReachesTheInvitedPlayerLive) {
    auto leader = Login("inviting"), guest = Login("invited");
    auto* controller = NewController();
    // Only the guest's session is published, so the one controller listens for the guest while the
    // leader acts through API calls alone.
    login->Publish(guest);
    ASSERT_TRUE(Wait([&] { return Up(controller); }));

    RemoteAPI::BackendGroupAPI groups;
    RemoteAPI::APIContext leading(leader);
    auto key = Await(groups.CreateGroup(leading, "TEAM_live"));
    auto group = Await(groups.ListUpGroup(leading)).at(0);
    Befriend(leader->BackendId(), guest->BackendId());
    Await(groups.Invite(leading, group, guest->BackendId()));
    // A call separate from Invite: this is the one that tells the guest, and it names the
    // receivers itself.
    Await(groups.NotifyBattleTeamInvitation(leading, group, {guest->BackendId()}));
    ASSERT_TRUE(Wait([&] { return !received.empty(); }));
    auto invitation = std::dynamic_pointer_cast<const BattleTeamNotification>(received.at(0));
    ASSERT_TRUE(invitation);
    EXPECT_EQ(invitation->Type, "BattleTeamInvitation");
    EXPECT_EQ(invitation->From, leader->BackendId());
    EXPECT_EQ(invitation->Group, key.Id);
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        EXPECT_TRUE(server.TakeNotifications(guest->BackendId()).empty()) << "delivered, not left queued";
    });
}

TEST_F(NotificationChannelTest, NotificationsAreReadAsTheRecordTheirTypeNames) {
    auto reward = PubSubNotificationFactory::Create(
        R"({"Type":"Reward","Message":"m","CreatedAt":"2026-01-01T00:00:00Z","Data":{"RewardIds":["r"],"StatisticsName":"S"}})");
    ASSERT_TRUE(std::dynamic_pointer_cast<const RewardNotification>(reward));
    EXPECT_EQ(std::dynamic_pointer_cast<const RewardNotification>(reward)->Data.RewardIds.at(0), "r");
    EXPECT_EQ(reward->Message, "m");
    for (const char* type : {"BattleTeamInvitation", "BattleTeamAcceptInvitation"}) {
        auto team = PubSubNotificationFactory::Create(std::string(R"({"Type":")") + type + R"(","From":"P9","Group":"G1"})");
        auto typed = std::dynamic_pointer_cast<const BattleTeamNotification>(team);
        ASSERT_TRUE(typed) << type;
        EXPECT_EQ(typed->From, "P9");
        EXPECT_EQ(typed->Group, "G1");
    }
    auto lazy = std::dynamic_pointer_cast<const LazyBattleResultNotification>(
        PubSubNotificationFactory::Create(R"({"Type":"LazyBattleResult","MatchIds":["m1","m2"]})"));
    ASSERT_TRUE(lazy);
    EXPECT_EQ(lazy->MatchIds, (std::vector<std::string>{"m1", "m2"}));
    // The type is matched with its case, so "reward" is not "Reward"; a type without a record of
    // its own becomes a plain Notification.
    for (const char* type : {"ChatMessage", "reward", "Other"}) {
        auto plain = PubSubNotificationFactory::Create(std::string(R"({"Type":")") + type + R"("})");
        // typeid on a reference gives the object's real type. A cast to Notification would succeed
        // for the derived records too and prove nothing.
        const Notification& made = *plain;
        EXPECT_EQ(typeid(made), typeid(Notification)) << type;
    }
}

TEST_F(NotificationChannelTest, FramesAreReadByTheirExactTypeAndABadOneChangesNothing) {
    ScriptedWebSocketServer server([](ScriptedPeer& peer) {
        // Of these eight frames only the last two yield a notification. The others have a type in
        // the wrong case, an ack, text that is not JSON, data that is a string, or a
        // "disconnected" event, and the connection must stay up through them. The good ones come
        // last, so once two notifications have arrived the frames before them have been read as
        // well.
        for (const char* frame : {R"({"type":"Message","data":{"Type":"Reward"}})", R"({"type":"SYSTEM"})",
                                  R"({"type":"ack","ackId":0,"success":true})", "not json",
                                  R"({"type":"message","data":"not a notification"})",
                                  R"({"type":"system","event":"disconnected"})", R"({"type":"message","data":{"Type":"Other"}})",
                                  R"({"type":"message","from":"server","data":{"Type":"LazyBattleResult","MatchIds":["m"]}})"}) {
            peer.Send(frame);
        }
        // Holds the peer open until the client goes, so that IsConnected below is asked of a
        // living socket.
        peer.Receive();
    });
    Platform::Core::LogCapture log;
    auto connection = std::make_shared<NotificationPubSubConnection>(server.Url(), "Notification");
    std::vector<NotificationPubSubConnection::NotificationPtr> notifications;
    connection->OnNotification().Subscribe([&](const auto& n) { notifications.push_back(n); });
    connection->Connect().Forget();
    ASSERT_TRUE(Wait([&] { return notifications.size() == 2; }));
    const Notification& first = *notifications[0];
    EXPECT_EQ(typeid(first), typeid(Notification));
    EXPECT_TRUE(std::dynamic_pointer_cast<const LazyBattleResultNotification>(notifications[1]));
    // Logged once, although the server sends no event that says the client is connected.
    EXPECT_EQ(log.Count("[Notification] サービスへ接続しました"), 1);
    EXPECT_TRUE(connection->IsConnected());
    connection->Dispose();
}

TEST_F(NotificationChannelTest, LaterLoginsKeepTheOneConnection) {
    auto* controller = NewController();
    login->Publish(Login("first"));
    ASSERT_TRUE(Wait([&] { return Up(controller); }));
    auto holder = controller->AutoConnection();
    login->Publish(Login("second"));
    RunFrames(30);
    // The same holder, not just an equal state: a second login neither replaces the connection nor
    // adds one.
    EXPECT_EQ(controller->AutoConnection(), holder);
    EXPECT_EQ(pubsub->ConnectionCount(), 1u);
    engine->ApplicationFocus(true);  // up: the attempt ends at once
    RunFrames(30);
    EXPECT_EQ(pubsub->ConnectionCount(), 1u);
}

TEST_F(NotificationChannelTest, RegainingFocusBeforeAnyConnectionDoesNothing) {
    auto* controller = NewController();
    // No login was published, so there is no holder yet and the focus handler has to cope with
    // that.
    engine->ApplicationFocus(true);
    RunFrames(10);
    EXPECT_FALSE(controller->AutoConnection());
}

TEST_F(NotificationChannelTest, AControllerDestroyedWhileItsAddressIsFetchedLeavesNoConnection) {
    auto player = Login("leaving");
    auto* controller = NewController();
    login->Publish(player);
    ASSERT_FALSE(controller->AutoConnection()) << "the address is still being fetched";
    // The flow that waits for the address is cut off here; the frames below give it time to show
    // any connection it would still make.
    Platform::Core::Object::Destroy(controller->gameObject());
    RunFrames(200);
    EXPECT_EQ(pubsub->ConnectionCount(), 0u);
    EXPECT_TRUE(received.empty());
}

// The backend names a port where no service listens until the test starts one there.
class NotificationReconnectTest : public NotificationChannelTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which hands pubSubBaseUrl to the backend's functions
        // once; a later change would not reach them.
        port = ClosedPort();
        pubSubBaseUrl = "ws://127.0.0.1:" + std::to_string(port);
        NotificationChannelTest::SetUp();
    }
    // Kept so that the test can start its service on the very port the backend has been naming.
    std::uint16_t port = 0;
};

TEST_F(NotificationReconnectTest, RetriesRunOnTheGameClockThenRegainingFocusReconnects) {
    Platform::Core::LogCapture log;
    auto* controller = NewController();
    login->Publish(Login("patient"));
    // The limit leaves ample room: 18 waits of 600 frames take 10,800 frames, plus those the tries
    // themselves need.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Retry count exceeded to MaxRetryCount"); }, 40'000));
    // The first try and its 18 retries all fail, and each failure logs this line: 1 + 18 = 19.
    EXPECT_EQ(log.Count("Retry to connect PubSub service"), 19);
    EXPECT_GE(engine->time().frameCount, 18 * 600);

    Services::PubSub::PubSubServiceOptions options;
    options.port = port;
    // The same secret and clock as the fixture's, because the backend mints the tokens with these
    // and this service has to accept them.
    options.tokenSecret = kSecret;
    options.clock = [this] { return std::chrono::time_point_cast<std::chrono::system_clock::duration>(Now()); };
    Services::PubSub::PubSubService late(options);
    late.Start();
    // Twice the 600 frames of one retry wait, so a retry still running would have found the
    // service by now.
    RunFrames(1200);
    EXPECT_FALSE(Up(controller)) << "given up until the application regains focus";
    // Losing focus must not count as regaining it; only the call with true starts a new attempt.
    engine->ApplicationFocus(false);
    RunFrames(10);
    EXPECT_FALSE(Up(controller));
    engine->ApplicationFocus(true);
    ASSERT_TRUE(Wait([&] { return Up(controller); }));
    EXPECT_EQ(late.ConnectionCount(), 1u);
    // The controller goes while the local service still runs; otherwise the end of the service
    // would be a lost connection to a living controller.
    Platform::Core::Object::Destroy(controller->gameObject());
    RunFrames(2);
}

}  // namespace
}  // namespace Orvik::AzureWebPubSub::Testing
