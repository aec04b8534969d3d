/*
 * Checks that several clients in one test process stay separate players while sharing one backend.
 * Code passed to In or AwaitIn runs as the given client, and the tests compare what the same
 * static calls answer for different clients. They cover accounts, application objects and
 * preferences, then a chat line passing between two clients, then a realtime session that a host
 * and a guest both join.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/RealtimeAuthenticationAPI.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/scenes/SceneContext.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "src/app/App.h"
#include "src/login/Authentication.h"
#include "src/login/session/BackendSession.h"
#include "src/pubsub/LobbyChatPubSubController.h"
#include "src/settings/AppSetting.h"
#include "tests/testing/ClientsFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;

class ClientsTest : public ClientsFixture {
protected:
    // Every client chats on the lobby's one channel.
    void BeforeBoot() override {
        backend->RunServer([](Services::Backend::ServerApi& server) { server.SetTitleData("LobbyChatChannelMax", "0"); });
    }
};

TEST_F(ClientsTest, EachClientIsItsOwnPlayerWithItsOwnApplication) {
    std::vector<int> clients{AddClient("First"), AddClient("Second"), AddClient("Third")};

    std::set<std::string> players;
    // Kept as plain addresses: only identity counts, and a set as large as the client list proves
    // that no two clients share an object.
    std::set<const void*> apps, logins, containers;
    for (int client : clients) {
        players.insert(PlayerId(client));
        apps.insert(AppOf(client));
        auto* authentication = In(client, [] { return Authentication::Authentication::Instance(); });
        ASSERT_NE(authentication, nullptr);
        logins.insert(authentication);
        containers.insert(&Container(client));
        // The session is read inside In, so it is looked up as this client and has to name this
        // client's own player.
        EXPECT_EQ(In(client, [&] { return authentication->CurrentSession()->BackendId(); }), PlayerId(client));
        EXPECT_EQ(Entity(client).Id, Session(client)->Entity().Id);
    }
    EXPECT_EQ(players.size(), clients.size()) << "one account each";
    EXPECT_EQ(apps.size(), clients.size());
    EXPECT_EQ(logins.size(), clients.size());
    EXPECT_EQ(containers.size(), clients.size());
    // Three distinct addresses could still include one null, which the size check alone would let
    // through.
    EXPECT_EQ(apps.count(nullptr), 0u);

    // Started in the same round, each call goes out under its own client's login.
    std::vector<Platform::Async::Task<Platform::Backend::BackendResult<Platform::Backend::GetAccountInfoResult>>> calls;
    // All calls are started before the first is awaited. A login shared between clients would show
    // up as an answer carrying another client's player id.
    for (int client : clients)
        calls.push_back(In(client, [] { return Platform::Backend::BackendClientAPI::GetAccountInfo({}); }));
    for (std::size_t i = 0; i < clients.size(); ++i) {
        auto answer = Await(calls[i]);
        ASSERT_TRUE(answer.Succeeded()) << (answer.Error ? answer.Error->GenerateErrorReport() : "");
        EXPECT_EQ(answer.Result.AccountInfo.PlayFabId, PlayerId(clients[i]));
    }

    // Each device keeps its own preferences.
    In(clients[0], [] { Platform::Core::PlayerPrefs::SetString("PlayerRole", "Killer"); });
    // The writer reads its value back, while the second client still gets the default "", so the
    // key was not written to a shared store.
    EXPECT_EQ(In(clients[0], [] { return Platform::Core::PlayerPrefs::GetString("PlayerRole", ""); }), "Killer");
    EXPECT_EQ(In(clients[1], [] { return Platform::Core::PlayerPrefs::GetString("PlayerRole", ""); }), "");
}

TEST_F(ClientsTest, ALobbyChatLineFromOneClientReachesTheOther) {
    const int sender = AddClient("Sender");
    const int reader = AddClient("Reader");
    auto sendingChannels = Live<AzureWebPubSub::LobbyChatPubSubController>(sender);
    auto readingChannels = Live<AzureWebPubSub::LobbyChatPubSubController>(reader);
    ASSERT_EQ(sendingChannels.size(), 1u);
    ASSERT_EQ(readingChannels.size(), 1u) << "each client has its own lobby chat";
    auto* sending = sendingChannels[0];
    auto* reading = readingChannels[0];
    ASSERT_NE(sending, reading);
    // Both ends must be connected before the first send.
    ASSERT_TRUE(RunUntil([&] { return sending->Connected() && reading->Connected(); }, 20'000));

    // The service may not have served the reader's join yet: say it again until it arrives.
    auto arrived = [&] {
        for (const auto& comment : reading->CommentLog())
            if (comment.Message == "hello from the sender") return comment.PlayerId == PlayerId(sender);
        return false;
    };
    // At most 20 sends, each followed by a bounded wait. The line may therefore reach the reader
    // more than once, which is why arrived looks for one match and not for an exact count.
    for (int attempt = 0; attempt < 20 && !arrived(); ++attempt) {
        Await(In(sender, [&] { return sending->Send("hello from the sender"); }));
        RunUntil(arrived, 300);
    }
    EXPECT_TRUE(arrived());
}

TEST_F(ClientsTest, AHostAndAClientJoinOneRealtimeSessionAndSeeEachOther) {
    const int host = AddClient("Host");
    const int guest = AddClient("Guest");
    const std::string room = "clients-room-1";

    // Filled in loop order, so index 0 is the host's runner and index 1 the guest's; the checks
    // below depend on that.
    std::vector<Platform::Realtime::NetworkRunner*> runners;
    std::vector<Platform::Async::Task<Platform::Realtime::StartGameResult>> starts;
    for (int client : {host, guest}) {
        const bool hosting = client == host;
        Platform::Backend::GetRealtimeAuthenticationTokenRequest request;
        // The token is requested with this client's own session, for the same room and role it
        // then starts the game with.
        request.AuthenticationContext = Session(client)->AuthenticationContext();
        request.RealtimeAppId = AppSetting::RealtimeNetworkAppId();
        request.SessionName = room;
        request.Role = hosting ? "Host" : "Client";
        auto token = AwaitIn(client, [&] { return Platform::Backend::RealtimeAuthenticationAPI::GetRealtimeAuthenticationToken(request); });
        ASSERT_TRUE(token.Succeeded()) << (token.Error ? token.Error->GenerateErrorReport() : "");

        Platform::Realtime::StartGameArgs args;
        args.GameMode = hosting ? Platform::Realtime::GameMode::Host : Platform::Realtime::GameMode::Client;
        args.SessionName = room;
        // The username has to belong to the player whose session obtained the token, so both come
        // from the same client.
        args.AuthValues.AddAuthParameter("username", PlayerId(client));
        args.AuthValues.AddAuthParameter("token", token.Result.AuthenticationToken);
        In(client, [&] {
            auto* runner = GameObject::Create("Runner")->AddComponent<Platform::Realtime::NetworkRunner>();
            runners.push_back(runner);
            // The start is only launched here and awaited after the loop, so the guest may begin
            // joining while the host is still starting.
            starts.push_back(runner->StartGame(std::move(args)));
        });
    }
    for (auto& start : starts) {
        auto result = Await(start, 6000);
        EXPECT_TRUE(result.Ok) << result.ErrorMessage;
    }
    // A finished start says nothing about the other side, so wait until both runners count two
    // players before comparing ids.
    ASSERT_TRUE(RunUntil([&] { return runners[0]->ActivePlayers().size() == 2 && runners[1]->ActivePlayers().size() == 2; }, 6000));
    for (int viewer : {0, 1}) {
        std::set<std::string> seen;
        for (auto player : runners[viewer]->ActivePlayers()) seen.insert(runners[viewer]->GetPlayerUserId(player));
        // Compared as sets, so the order of players does not matter. A missing player, or one id
        // held by both, would leave one entry instead of two.
        EXPECT_EQ(seen, (std::set<std::string>{PlayerId(host), PlayerId(guest)})) << "as client " << viewer << " sees it";
    }
}

}  // namespace
}  // namespace Orvik::Testing
