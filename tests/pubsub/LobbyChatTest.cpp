/*
 * Runs the lobby chat controllers of one or two players against the fixture's backend and pub/sub
 * service, and checks what ends up in their logs, in the shown errors and on the service. Player()
 * builds a logged-in controller and returns once its group is joined, or stops before the login
 * when the test wants to act earlier. Lines then go out through Send, or straight from the service
 * with PublishToGroup, and Wait runs frames until the effect shows. The players of a test have
 * repositories of their own but share app, so errors of both collect in one list.
 */
#include <set>

#include "platform/core/Debug.h"
#include "services/backend/ServerApi.h"
#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/math/Random.h"
#include "src/data/Json.h"
#include "src/data/Notification.h"
#include "src/pubsub/LobbyChatPubSubController.h"
#include "src/remoteapi/BackendTitleDataAPI.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/strings/StringTable.h"
#include "tests/pubsub/PubSubClientFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::AzureWebPubSub::Testing {
namespace {

using Platform::Core::GameObject;
using namespace SharedModels;
using namespace std::chrono_literals;

using namespace Orvik::Testing::Shipped;

// One player's lobby chat with the repositories and caches of its own.
struct LobbyPlayer {
    SessionPtr session;
    std::shared_ptr<TestLogin> login = std::make_shared<TestLogin>();
    // Shared by the profile and ban repositories below and by the cache controller made in
    // Player(), so a cache dropped there is the one these repositories read from.
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> readOnly = std::make_shared<RemoteAPI::BackendUserReadOnlyDataAPI>();
    std::shared_ptr<Repository::PlayerPublicProfileRepository> profiles =
        std::make_shared<Repository::PlayerPublicProfileRepository>(readOnly);
    std::shared_ptr<Repository::ChatBanInfoRepository> chatBans = std::make_shared<Repository::ChatBanInfoRepository>(readOnly);
    std::shared_ptr<Repository::TitleDataRepository> titleData =
        std::make_shared<Repository::TitleDataRepository>(std::make_shared<RemoteAPI::BackendTitleDataAPI>());
    // Not owned: the component lives on the game object that Player() creates and is gone when
    // that object is.
    LobbyChatPubSubController* controller = nullptr;
};

class LobbyChatTest : public PubSubClientTest {
protected:
    void SetUp() override {
        PubSubClientTest::SetUp();
        Platform::Localization::LocalizationSettings::SetSelectedLocale("ja");
        strings = StringTable::Load();
        // A maximum of 0 leaves channel 0 as the only one to draw, so all players of a test meet
        // in the same group and the tests can publish to group "0" by name.
        SetTitleData("LobbyChatChannelMax", "0");
    }

    // With logIn false the controller is injected and started but no session is published, so it
    // has no connection until the test publishes one itself.
    std::unique_ptr<LobbyPlayer> Player(const std::string& customId, bool logIn = true) {
        auto player = std::make_unique<LobbyPlayer>();
        player->session = Login(customId);
        auto cache = std::make_shared<RemoteAPI::ApiCacheController>(
            std::vector<std::shared_ptr<RemoteAPI::IApiCacheControllable>>{player->readOnly});
        player->controller = GameObject::Create("LobbyChatPubSubController")->AddComponent<LobbyChatPubSubController>();
        player->controller->Inject(LobbyChatPubSubController::Dependencies{
            pubSubApi, cache, player->profiles, player->titleData, player->chatBans, strings, player->login, app});
        RunFrames(1);  // Start
        if (logIn) {
            player->login->Publish(player->session);
            EXPECT_TRUE(Wait([&] { return player->controller->Connected(); }));
            // Being connected is not enough: a line published before the service has handled the
            // join would miss this player.
            EXPECT_TRUE(WaitUntilJoined(*player->controller->AutoConnection()->Connection()));
        }
        return player;
    }
    // The comment text as a published "ChatMessage" line of the lobby.
    static std::string Line(const std::string& playerId, const std::string& text) {
        ChatMessagePlayerComment comment;
        comment.PlayerId = playerId;
        comment.Message = text;
        Notification notification;
        notification.Type = "ChatMessage";
        // JSON within JSON: the comment is dumped to a string, that string becomes the Message
        // field, and the notification around it is dumped again.
        notification.Message = Json::Dump(ChatMessage::Create(comment));
        return Json::Dump(notification);
    }

    std::shared_ptr<StringTable> strings;
};

TEST_F(LobbyChatTest, TwoPlayersSeeEachOthersLinesWithTheAuthorTheServiceWrote) {
    auto aoi = Player("aoi");
    auto ren = Player("ren");
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        server.GrantItems(aoi->session->BackendId(), "0.0.1", {kLanternIcon});
    });
    // The icon is stored in the profile on the backend and is not passed to Send, so finding it in
    // the log shows that the author's data is added on the service's side.
    auto profile = Await(RemoteAPI::BackendAPI::ExecuteAzureCloudScript(
        RemoteAPI::APIContext(aoi->session), "UpdateProfile",
        std::string(R"({"Icon":")") + kLanternIcon + R"(","Frame":"","Title":"","Message":""})"));
    ASSERT_EQ(profile.Status, "ok");

    Await(aoi->controller->Send("hello"));
    // ren answers only after "hello" has arrived; this fixes the order of log[0] and log[1]
    // checked below.
    ASSERT_TRUE(Wait([&] { return ren->controller->CommentLog().size() == 1; }));
    Await(ren->controller->Send("hi"));
    // Each log needs both lines, since a sender's own line comes back through the group too.
    ASSERT_TRUE(Wait([&] { return aoi->controller->CommentLog().size() == 2 && ren->controller->CommentLog().size() == 2; }));
    for (const auto* player : {aoi.get(), ren.get()}) {
        auto log = player->controller->CommentLog();
        EXPECT_EQ(log[0].PlayerId, aoi->session->BackendId());
        EXPECT_EQ(log[0].IconId, kLanternIcon);
        EXPECT_EQ(log[0].Message, "hello");
        EXPECT_EQ(log[1].PlayerId, ren->session->BackendId());
        EXPECT_EQ(log[1].Message, "hi");
    }
    EXPECT_TRUE(app->errors.empty());
}

TEST_F(LobbyChatTest, AClientCannotPublishALineOverTheSocket) {
    auto aoi = Player("aoi");
    auto ren = Player("ren");
    auto connection = aoi->controller->AutoConnection()->Connection();
    // Names ren as its author and goes straight to the socket, past the controller's Send.
    connection->SendToGroup("0", Line(ren->session->BackendId(), "forged")).Forget();
    RunFrames(5);
    // The marker gives the negative check an end point: it is published after the forged line, so
    // a log holding the marker alone shows that the earlier line was not passed on.
    pubsub->PublishToGroup("Lobby", "0", Line("service", "marker"));
    ASSERT_TRUE(Wait([&] { return !ren->controller->CommentLog().empty(); }));
    EXPECT_EQ(ren->controller->CommentLog().size(), 1u);
    EXPECT_EQ(ren->controller->CommentLog()[0].Message, "marker");
}

TEST_F(LobbyChatTest, ABannedLineShowsTheBanWithItsTotalHoursLeft) {
    auto aoi = Player("aoi");
    // The cached record has run out; the backend's is newer.
    SetReadOnly(aoi->session, "ChatBan", R"({"BanUntil":"2025-12-31T00:00:00Z"})");
    // This read is what puts the old record into the cache. Without it Send would have nothing
    // stale to drop, and the single read counted below would prove nothing.
    Await(aoi->chatBans->Get(RemoteAPI::APIContext(aoi->session)));
    // The exact text expected below relies on the fixture's clock standing still between this line
    // and Send.
    SetReadOnly(aoi->session, "ChatBan", Json::Dump(OrvikApi::SharedModels::ChatBanInfo{Now() + 26h + 3min + 4s}));
    // Taken here so that the reads made during the login and by the Get above stay out of the
    // difference.
    auto readsBefore = Sent("GetUserReadOnlyData");
    Await(aoi->controller->Send("let me talk"));
    ASSERT_EQ(app->errors.size(), 1u);
    EXPECT_EQ(app->errors[0].first, strings->GetLocalized(StringTableKey::Error));
    EXPECT_EQ(app->errors[0].second, strings->GetLocalized(StringTableKey::ChatBanned, {{"Remained", "26:03:04"}}));
    // Guards the comparison above: if the localized text had no place for the time, both sides
    // would still be equal.
    EXPECT_NE(app->errors[0].second.find("26:03:04"), std::string::npos);
    EXPECT_EQ(Sent("GetUserReadOnlyData") - readsBefore, 1u) << "the stale record is dropped and read again";
    RunFrames(30);
    EXPECT_TRUE(aoi->controller->CommentLog().empty());
}

TEST_F(LobbyChatTest, ALineWithoutModerationIsExplainedAndNothingIsSentWhileDisconnected) {
    auto aoi = Player("aoi");
    // The fixture looks at this hook on each moderation call, so the change works at once; nullopt
    // stands for a moderation that gives no answer.
    moderate = [](const std::string&) { return std::nullopt; };
    Await(aoi->controller->Send("hello"));
    ASSERT_EQ(app->errors.size(), 1u);
    EXPECT_EQ(app->errors[0].second, strings->GetLocalized(StringTableKey::ContentModerationUnavailable, {}));

    auto ren = Player("ren", false);
    // Back to passing text unchanged, so that only the missing connection can stop the next line.
    moderate = nullptr;
    EXPECT_FALSE(ren->controller->Connected());
    auto send = ren->controller->Send("anyone?");
    // Completed before any frame has run: without a connection Send waits for nothing.
    EXPECT_TRUE(send.IsCompleted());
    RunFrames(30);
    EXPECT_TRUE(aoi->controller->CommentLog().empty());
    // Still the one error from the moderation step; sending while disconnected adds none.
    EXPECT_EQ(app->errors.size(), 1u);
}

TEST_F(LobbyChatTest, TheLogKeepsTheLastHundredCommentsAndIgnoresOtherKinds) {
    auto aoi = Player("aoi");
    std::vector<std::string> seen;
    // Counts arrivals through the event, because the log stops growing at 100 and could not show
    // that the 101st came.
    aoi->controller->OnChatMessage().Subscribe([&](const auto& m) {
        seen.push_back(std::dynamic_pointer_cast<const ChatMessagePlayerComment>(m)->Message);
    });
    pubsub->PublishToGroup("Lobby", "0", R"({"Type":"GroupMessage","Message":"{}"})");
    for (int i = 0; i < 101; ++i) pubsub->PublishToGroup("Lobby", "0", Line("P", std::to_string(i)));
    ASSERT_TRUE(Wait([&] { return seen.size() == 101; }));
    auto log = aoi->controller->CommentLog();
    // The 101 comments are "0" to "100"; keeping a hundred pushes out the oldest, "0", which
    // leaves "1" at the front.
    ASSERT_EQ(log.size(), 100u);
    EXPECT_EQ(log.front().Message, "1");
    EXPECT_EQ(log.back().Message, "100");
}

TEST_F(LobbyChatTest, TheConnectStateStartsFalseThenGivesTheLastState) {
    auto aoi = Player("aoi");
    bool up = false;
    aoi->controller->OnConnectStateChanged().Subscribe([&](bool state) { up = state; });
    ASSERT_TRUE(Wait([&] { return up; }));  // the group is joined
    std::vector<bool> states;
    // No frame runs between this Subscribe and the check, so both values arrive within the call:
    // the starting false, then the state already reached.
    aoi->controller->OnConnectStateChanged().Subscribe([&](bool state) { states.push_back(state); });
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
}

TEST_F(LobbyChatTest, TheChannelIsDrawnFromZeroToTheTitlesMaximum) {
    Platform::Math::Random::InitState(7);
    struct Case {
        std::optional<std::string> max;
        std::set<int> channels;
    };
    // The maximum is itself a channel: "3" allows four, 0 to 3, and "0" just one. 200 draws from
    // four channels are practically certain to hit each, and the fixed seed makes the draws
    // repeatable.
    for (const auto& c : {Case{std::nullopt, {0}}, Case{"", {0}}, Case{"0", {0}}, Case{"3", {0, 1, 2, 3}}}) {
        SetTitleData("LobbyChatChannelMax", c.max);
        auto aoi = Player("aoi", false);  // title data is read once per repository
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(Await(aoi->controller->SelectChannel()));
        EXPECT_EQ(drawn, c.channels) << c.max.value_or("(none)");
        // A std::set is sorted, so its last element is the highest channel, 3 for the last case.
        EXPECT_EQ(aoi->controller->LobbyChatChannelMax(), *c.channels.rbegin());
    }
    SetTitleData("LobbyChatChannelMax", "three");
    auto aoi = Player("aoi", false);
    // Text that is not a number makes the selection fail; it does not fall back to channel 0.
    auto failing = aoi->controller->SelectChannel();
    ASSERT_TRUE(Wait([&] { return failing.IsCompleted(); }));
    EXPECT_TRUE(failing.Exception());
}

TEST_F(LobbyChatTest, TheBanTimeShowsTotalHoursAndNothingOnceOver) {
    auto now = Now();
    struct Case {
        std::chrono::seconds left;
        const char* text;
    };
    // Hours are not split into days and grow to three digits when needed, as 100h does; a ban that
    // ended three hours ago shows zero, not a negative time.
    for (const auto& c : {Case{26h + 3min + 4s, "26:03:04"}, Case{2h + 3min + 4s, "02:03:04"}, Case{59s, "00:00:59"},
                          Case{100h, "100:00:00"}, Case{0s, "00:00:00"}, Case{-(3h), "00:00:00"}}) {
        EXPECT_EQ(LobbyChatPubSubController::RemainingBanTime(now + c.left, now), c.text) << c.left.count();
    }
    // Parts of a second are cut off, not rounded: 1.5 seconds left show as 1.
    EXPECT_EQ(LobbyChatPubSubController::RemainingBanTime(now + 1500ms, now), "00:00:01");
}

TEST_F(LobbyChatTest, AControllerDestroyedWhileItsAddressIsFetchedLeavesNoConnection) {
    auto aoi = Player("aoi", false);
    aoi->login->Publish(aoi->session);  // the channel is chosen; the address is being fetched
    // Makes sure the test hits the intended moment: with a connection already there, the
    // destruction below would cover another case.
    ASSERT_FALSE(aoi->controller->AutoConnection());
    Platform::Core::Object::Destroy(aoi->controller->gameObject());
    // Gives the pending fetch time to finish, so that a flow outliving its controller would show
    // up as a connection.
    RunFrames(200);
    EXPECT_EQ(pubsub->ConnectionCount(), 0u);
}

}  // namespace
}  // namespace Orvik::AzureWebPubSub::Testing
