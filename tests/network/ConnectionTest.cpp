#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/network/NetworkExceptions.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Network::OrvikNetwork;
using Platform::Realtime::GameMode;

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
    }
}

}  // namespace
}  // namespace Orvik::Testing
