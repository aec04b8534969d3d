/*
 * Starts a single-player network with the realtime services emptied and checks that it gets a
 * session with one player, keeps ticking and is gone after its shutdown. The network is made by
 * the factory and started by hand, using only the request that Match prepares.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/realtime/RealtimeServices.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkFactory.h"
#include "src/network/OrvikServer.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Network::OrvikNetwork;
using Platform::Realtime::GameMode;

class SingleModeNetworkTest : public NetworkFixture {};

// A tutorial's network: no transport, no session directory and no realtime token.
TEST_F(SingleModeNetworkTest, ASingleNetworkRunsWithNoServicesConfigured) {
    // Emptied before the network is created, so its start cannot lean on a service configured
    // earlier.
    Platform::Realtime::RealtimeServices::SetDefault({});
    auto peers = Match("tutorial-room", 0);
    auto* network = Await(Network::OrvikNetworkFactory::Create());
    ASSERT_NE(network, nullptr);
    network->gameObject()->SetName("Orvik Network - Tutorial");
    // Follows the network's lifetime: it turns null when the network is destroyed, which the plain
    // pointer could not show.
    Platform::Core::Ref<OrvikNetwork> ref(network);
    Await(network->StartGame(GameMode::Single, peers[0].request), 600);
    ASSERT_TRUE(ref);

    auto* runner = network->Runner();
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(runner->IsRunning());
    EXPECT_TRUE(runner->IsSinglePlayer());
    EXPECT_EQ(runner->UserId(), peers[0].Id());
    EXPECT_TRUE(network->IsServer());
    ASSERT_NE(network->Session(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return network->Session()->Players().size() == 1; }));
    EXPECT_FALSE(log->Contains(Platform::Core::LogType::Error, "Failed to get the realtime authentication token."));
    auto ticks = runner->Tick();
    RunFrames(30);
    // One tick for each frame: 30 frames move the runner on by exactly 30.
    EXPECT_EQ(runner->Tick() - ticks, 30);

    network->Shutdown();
    RunFrames(2);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace Orvik::Testing
