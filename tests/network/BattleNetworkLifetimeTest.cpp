#include <gtest/gtest.h>

#include "platform/realtime/NetworkRunner.h"
#include "src/app/App.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkFactory.h"
#include "src/network/OrvikServer.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using BattleNetworkLifetimeTest = NetworkFixture;

// The networks are kept across scene loads; a reboot must still end them, or the host's next room
// request would carry the new application from its title into the match room.
TEST_F(BattleNetworkLifetimeTest, ARebootEndsTheBattleNetworksOfTheApplicationThatStartedThem) {
    auto peers = StartRoom("room-reboot", 1);
    ASSERT_EQ(peers.size(), 2u);
    ASSERT_FALSE(Live<Network::OrvikNetworkFactory>().empty());
    Platform::Core::Ref<App> before(&app());
    App::Reboot();
    ASSERT_TRUE(RunUntil([&] { return !App::IsRebooting() && App::Instance() && app().CurrentSceneName() == "Title"; }, 900));
    Settle(120);
    EXPECT_FALSE(before);
    for (const auto& peer : peers) EXPECT_FALSE(peer.network) << peer.name << "'s network outlived the reboot";
    EXPECT_TRUE(Live<Network::OrvikNetwork>().empty());
    EXPECT_TRUE(Live<Network::OrvikServer>().empty());
    EXPECT_TRUE(Live<Network::OrvikNetworkFactory>().empty());
    EXPECT_TRUE(Platform::Realtime::NetworkRunner::Instances().empty());
    EXPECT_EQ(app().CurrentSceneName(), "Title") << "nothing moved the new application on";
}

}  // namespace
}  // namespace Orvik::Testing
