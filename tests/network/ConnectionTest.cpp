#include <gtest/gtest.h>

#include "platform/reactive/Disposables.h"
#include "platform/backend/RealtimeAuthenticationAPI.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Unit.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/network/NetworkExceptions.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "tests/network/NetworkFixture.h"
#include "tests/testing/ExpectFailure.h"

namespace Orvik::Testing {
namespace {

using Network::OrvikNetwork;
using Platform::Core::LogType;
using Platform::Realtime::GameMode;
using Platform::Realtime::NetworkRunner;
using Platform::Realtime::ShutdownReason;

class ConnectionTest : public NetworkFixture {};

TEST_F(ConnectionTest, AHostAndTwoClientsConnectAndEveryPeerKnowsEveryPlayer) {
    auto peers = StartRoom("room-connect", 2);
    ASSERT_EQ(peers.size(), 3u);
    EXPECT_EQ(peers[0].network->gameObject()->name(), "Orvik Network - Host");
    EXPECT_EQ(peers[1].network->gameObject()->name(), "Orvik Network - Client");
    EXPECT_TRUE(peers[0].network->IsServer());
    EXPECT_FALSE(peers[1].network->IsServer());
    EXPECT_EQ(peers[0].network->Runner()->Mode(), GameMode::Host);
    EXPECT_EQ(peers[2].network->Runner()->Mode(), GameMode::Client);
    // The network whose runner started last.
    EXPECT_TRUE(peers[2].network->IsCurrent());
    for (const auto& peer : peers) {
        ASSERT_NE(peer.Me(), nullptr) << peer.name;
        for (const auto& other : peers) {
            auto* player = peer.PlayerOf(other);
            ASSERT_NE(player, nullptr) << peer.name << " sees " << other.name;
            // The killer is the match's killer-side player; the names come from the backend profile.
            EXPECT_EQ(player->PlayerRole.Get(), other.role) << peer.name << " sees " << other.name;
            EXPECT_EQ(player->DisplayName.Get().ToString(), other.name == "host" ? "HostName" : "C" + other.name.substr(1))
                << peer.name << " sees " << other.name;
        }
        // Each peer's own copy of the session, on its own runner.
        EXPECT_TRUE(peer.Me()->IsSameNetworkContext(peer.Session()->Object()));
        EXPECT_FALSE(peer.Me()->IsSameNetworkContext(peers[(&peer - &peers[0] + 1) % 3].Session()->Object()));
    }
    EXPECT_EQ(Server(peers)->KillerPlayer()->PlayerId.Get().ToString(), peers[0].Id());
}

TEST_F(ConnectionTest, AClientWhoIsNoPlayerOfTheMatchIsRefused) {
    auto peers = StartRoom("room-refuse", 1);
    MatchPeer stranger;
    stranger.name = "stranger";
    stranger.login = Login("stranger", "");
    stranger.request = RequestFor(stranger, peers, "room-refuse", false, 1);
    Connect(stranger);
    auto refused = ExpectFailure<Network::StartGameFailedException>(Failure(stranger.connect, 1200));
    EXPECT_EQ(refused.Reason(), ShutdownReason::ConnectionRefused);
    EXPECT_STREQ(refused.what(), "StartGame failed. ShutdownReason: ConnectionRefused");
    RunFrames(2);
    // The refused network is gone; the room is as it was.
    EXPECT_EQ(Live<OrvikNetwork>().size(), 2u);
    EXPECT_EQ(peers[0].Session()->PlayerRefs().size(), 2u);
}

TEST_F(ConnectionTest, ARefusedRealtimeTokenFailsTheStartAndLeavesNothingRunning) {
    auto peers = Match("room-token", 1);
    // A login the backend never made.
    Platform::Backend::LoginResult forged;
    forged.PlayFabId = peers[1].Id();
    forged.SessionTicket = "not-a-ticket";
    forged.AuthenticationContext.PlayFabId = forged.PlayFabId;
    forged.AuthenticationContext.SessionTicket = forged.SessionTicket;
    peers[1].login = std::make_shared<const Authentication::BackendSession>(forged);
    peers[1].request = RequestFor(peers[1], peers, "room-token", false, 1);
    Connect(peers[1]);
    ExpectFailure<Network::RealtimeAuthenticationException>(Failure(peers[1].connect, 600));
    EXPECT_TRUE(log->Contains(LogType::Error, "Failed to get the realtime authentication token."));
    RunFrames(2);
    EXPECT_TRUE(Live<OrvikNetwork>().empty());
    EXPECT_TRUE(Live<NetworkRunner>().empty());
    // Nothing is left to time out.
    RunFrames(60 * 31);
    EXPECT_FALSE(log->Contains("Connect to room. Timeout"));
}

TEST_F(ConnectionTest, AClientThatConnectsButNeverGetsTheSessionIsShutDownAfterThirtySeconds) {
    auto peers = Match("room-silent", 1);
    // A host runner of the room that never makes a session object.
    Platform::Backend::GetRealtimeAuthenticationTokenRequest tokenRequest;
    tokenRequest.AuthenticationContext = peers[0].login->AuthenticationContext();
    tokenRequest.RealtimeAppId = "test";
    tokenRequest.SessionName = "room-silent";
    tokenRequest.Role = "Host";
    auto token = Await(Platform::Backend::RealtimeAuthenticationAPI::GetRealtimeAuthenticationToken(tokenRequest));
    ASSERT_TRUE(token.Succeeded());
    auto* hostRunner = Platform::Core::GameObject::Create("Bare host")->AddComponent<NetworkRunner>();
    Platform::Realtime::StartGameArgs args;
    args.GameMode = GameMode::Host;
    args.SessionName = "room-silent";
    args.AuthValues.AddAuthParameter("username", peers[0].Id());
    args.AuthValues.AddAuthParameter("token", token.Result.AuthenticationToken);
    ASSERT_TRUE(Await(hostRunner->StartGame(args)).Ok);

    Connect(peers[1]);
    ASSERT_TRUE(RunUntil([&] { return hostRunner->ActivePlayers().size() == 2; }));
    RunFrames(60 * 28);
    EXPECT_FALSE(peers[1].connect.IsCompleted());
    EXPECT_FALSE(log->Contains("Connect to room. Timeout"));
    ExpectFailure<Platform::Async::OperationCanceledException>(Failure(peers[1].connect, 60 * 3));
    EXPECT_TRUE(log->Contains(LogType::Error, "Connect to room. Timeout"));
    RunFrames(2);
    EXPECT_TRUE(Live<OrvikNetwork>().empty());
    EXPECT_TRUE(RunUntil([&] { return hostRunner->ActivePlayers().size() == 1; }));
}

TEST_F(ConnectionTest, TheShutdownReachesSubscribersThatComeLate) {
    auto peers = StartRoom("room-shutdown", 0);
    auto* network = peers[0].network.get();
    network->Shutdown();
    int heard = 0;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(network->OnShutdownAsObservable().Subscribe([&](Platform::Reactive::Unit) { ++heard; }));
    EXPECT_EQ(heard, 1);
    RunFrames(2);
    EXPECT_TRUE(Live<OrvikNetwork>().empty());
    EXPECT_TRUE(Live<Network::OrvikServer>().empty());
}

TEST_F(ConnectionTest, SwitchingContextCyclesThroughTheNetworksInSceneOrder) {
    auto peers = StartRoom("room-switch", 2);
    auto* host = peers[0].network.get();
    ASSERT_TRUE(peers[2].network->IsCurrent());
    // A client has no server and does not switch.
    peers[1].network->SwitchContext();
    EXPECT_TRUE(peers[2].network->IsCurrent());
    for (auto* expected : {peers[0].network.get(), peers[1].network.get(), peers[2].network.get(), peers[0].network.get()}) {
        host->SwitchContext();
        EXPECT_EQ(OrvikNetwork::Current(), expected);
    }
}

TEST(RoomRequestTest, TheKillerIsTheMatchsFirstKillerSidePlayerOrNone) {
    Platform::Backend::LoginResult login;
    login.PlayFabId = "P1";
    auto session = std::make_shared<const Authentication::BackendSession>(login);
    using MatchMaking::MatchMakingPlayer;
    auto match = std::make_shared<MatchMaking::MatchMakingSession>(session, nullptr, false);
    match->SetMatchId("room");
    auto add = [&](const std::string& id, MatchMakingPlayer::PlayerRole role) {
        match->AddPlayer(std::make_shared<MatchMakingPlayer>(Platform::Backend::EntityKey{"E" + id, "title_player_account"}, id, role));
    };
    add("P1", MatchMakingPlayer::PlayerRole::Survivor);
    add("P2", MatchMakingPlayer::PlayerRole::Survivor);
    EXPECT_FALSE(Network::RoomRequest(session, match, 0, 1, 2).KillerPlayerId().has_value());
    add("P3", MatchMakingPlayer::PlayerRole::Killer);
    add("P4", MatchMakingPlayer::PlayerRole::Killer);
    Network::RoomRequest request(session, match, 3, 1, 2);
    EXPECT_EQ(request.KillerPlayerId(), "P3");
    EXPECT_EQ(request.BackendId(), "P1");
    EXPECT_EQ(request.RoomId(), "room");
}

}  // namespace
}  // namespace Orvik::Testing
