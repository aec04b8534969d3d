#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Testing {
namespace {

using namespace Platform::Realtime;
using Platform::Core::LogCapture;
using Platform::Core::LogType;

class SessionTest : public RealtimeFixture {};

TEST_F(SessionTest, AHostAndTwoClientsSeeEveryPlayerAndKnowEachOtherByVerifiedIds) {
    auto peers = StartSession("room-1", 2);
    auto& host = peers[0];
    EXPECT_TRUE(host.runner->IsServer());
    EXPECT_EQ(host.runner->LocalPlayer(), PlayerRef::FromIndex(0));
    EXPECT_EQ(host.runner->UserId(), "id-host");
    for (int i = 1; i <= 2; ++i) {
        auto& client = peers[i];
        EXPECT_FALSE(client.runner->IsServer());
        EXPECT_TRUE(client.runner->LocalPlayer().IsValid());
        EXPECT_EQ(client.runner->UserId(), "id-client" + std::to_string(i));
        EXPECT_EQ(client.runner->SessionInfo().Name, "room-1");
        EXPECT_EQ(client.callbacks->connected, 1);
        EXPECT_EQ(host.runner->GetPlayerUserId(client.runner->LocalPlayer()), "id-client" + std::to_string(i));
        // Every peer hears of every player, its own included.
        EXPECT_EQ(client.callbacks->joined.size(), 3u);
    }
    EXPECT_NE(peers[1].runner->LocalPlayer(), peers[2].runner->LocalPlayer());
    EXPECT_EQ(host.callbacks->joined,
              (std::vector<PlayerRef>{host.runner->LocalPlayer(), peers[1].runner->LocalPlayer(),
                                      peers[2].runner->LocalPlayer()}));
    // The host's connect request saw each client's connection token.
    ASSERT_EQ(host.callbacks->connectTokens.size(), 2u);
    EXPECT_EQ(std::string(host.callbacks->connectTokens[0].begin(), host.callbacks->connectTokens[0].end()), "client1");
}

struct RefusalCase {
    const char* name;
    std::string user;
    std::string token;
    bool hostRefuses;
    ShutdownReason reason;
};

class RefusalTest : public SessionTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, AClientThatMayNotJoinIsRefusedAndTheSessionStaysAsItWas) {
    auto peers = StartSession("room-1", 1);
    peers[0].callbacks->refuseConnections = GetParam().hostRefuses;
    auto intruder = StartPeer(GameMode::Client, "room-1", GetParam().user, GetParam().token);
    ASSERT_TRUE(WaitStarted({&intruder}));
    EXPECT_FALSE(intruder.Result().Ok);
    EXPECT_EQ(intruder.Result().ShutdownReason, GetParam().reason);
    EXPECT_EQ(intruder.callbacks->connectFailed, std::vector<ShutdownReason>{GetParam().reason});
    EXPECT_FALSE(intruder.callbacks->shutdown.has_value());
    RunFrames(10);
    EXPECT_EQ(peers[0].runner->ActivePlayers().size(), 2u);
    EXPECT_EQ(peers[0].callbacks->joined.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(RefusalCase{"BadToken", "mallory", "token:someone-else", false, ShutdownReason::AuthenticationFailed},
                      RefusalCase{"NoUser", "", "token:", false, ShutdownReason::AuthenticationFailed},
                      // The same verified user cannot take a second place.
                      RefusalCase{"SameUserTwice", "client1", "token:client1", false, ShutdownReason::ConnectionRefused},
                      RefusalCase{"HostRefuses", "dave", "token:dave", true, ShutdownReason::ConnectionRefused}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, AClientWaitsForTheHostToRegisterAndGivesUpAtItsJoinTimeout) {
    auto early = StartPeer(GameMode::Client, "later", "client1");
    RunFrames(30);
    EXPECT_FALSE(early.Started());
    auto host = StartPeer(GameMode::Host, "later", "host");
    ASSERT_TRUE(WaitStarted({&host, &early}));
    EXPECT_TRUE(early.Result().Ok);

    auto lost = StartPeer(GameMode::Client, "nobody-hosts-this", "client2");
    ASSERT_TRUE(WaitStarted({&lost}, 60 * 35));
    EXPECT_EQ(lost.Result().ShutdownReason, ShutdownReason::SessionNotFound);
}

TEST_F(SessionTest, ASessionNameIsHeldByOneHostAtATime) {
    auto first = StartPeer(GameMode::Single, "00042", "solo");
    auto second = StartPeer(GameMode::Host, "00042", "other");
    ASSERT_TRUE(WaitStarted({&first, &second}));
    EXPECT_TRUE(first.Result().Ok);
    EXPECT_EQ(second.Result().ShutdownReason, ShutdownReason::SessionNameTaken);
    EXPECT_TRUE(first.runner->IsSinglePlayer());
    EXPECT_TRUE(first.runner->IsServer());

    first.runner->Shutdown();
    RunFrames(2);
    auto third = StartPeer(GameMode::Host, "00042", "other");
    ASSERT_TRUE(WaitStarted({&third}));
    EXPECT_TRUE(third.Result().Ok);
}

TEST_F(SessionTest, TheHostsShutdownReachesItsClientsWithItsReason) {
    auto peers = StartSession("room-1", 2);
    auto object = SpawnProbe(peers[0]);
    auto id = object->Id();
    ASSERT_TRUE(RunUntil([&] { return peers[1].Probe(id) && peers[2].Probe(id); }));

    peers[0].runner->Shutdown(true, ShutdownReason::Error);
    EXPECT_EQ(peers[0].callbacks->shutdown, ShutdownReason::Error);
    ASSERT_TRUE(RunUntil([&] { return peers[1].callbacks->shutdown && peers[2].callbacks->shutdown; }));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(peers[i].callbacks->shutdown, ShutdownReason::Error);
        EXPECT_EQ(peers[i].callbacks->disconnected, ShutdownReason::Error);
    }
    RunFrames(1);
    // Runners destroy their objects, and the network objects they held go with them.
    EXPECT_TRUE(Platform::Core::GameObject::Find("Peer host") == nullptr);
    EXPECT_TRUE(Platform::Core::GameObject::Find("Peer client1") == nullptr);
    EXPECT_TRUE(Platform::Core::GameObject::Find("Probe(Clone)") == nullptr);
}

TEST_F(SessionTest, ScenesLoadNoticesAreTheRunnersOwn) {
    auto peers = StartSession("room-1", 1);
    peers[1].runner->InvokeSceneLoadStart();
    peers[1].runner->InvokeSceneLoadDone();
    EXPECT_EQ(peers[1].callbacks->sceneLoadStarts, 1);
    EXPECT_EQ(peers[1].callbacks->sceneLoadDones, 1);
    EXPECT_EQ(peers[0].callbacks->sceneLoadStarts, 0);
}

}  // namespace
}  // namespace Orvik::Testing
