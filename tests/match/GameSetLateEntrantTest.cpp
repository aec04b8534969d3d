#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

class GameSetLateEntrantTest : public NetworkFixture {};

// The game set reports every listed player from its score recorder, so a player who enters after
// the players were fixed gets one as it enters; the earlier players keep theirs.
TEST_F(GameSetLateEntrantTest, APlayerEnteringAfterThePlayersWereFixedGetsAScoreRecorder) {
    auto peers = Match("room-late-entrant", 2);
    Connect(peers[0]);
    peers[0].network = Await(peers[0].connect, 600);
    Connect(peers[1]);
    peers[1].network = Await(peers[1].connect, 1200);
    std::vector<MatchPeer> early(peers.begin(), peers.begin() + 2);
    ASSERT_TRUE(WaitResolved(early));
    auto* server = Server(peers);
    server->ForceSetAllPLayersReady();
    ASSERT_TRUE(server->NetworkSession()->ArePlayersFixed());
    auto hostRecorder = server->PlayerScoreMap().at(peers[0].Id());

    Connect(peers[2]);
    peers[2].network = Await(peers[2].connect, 1200);
    ASSERT_TRUE(RunUntil([&] { return server->NetworkPlayers().size() == 3; }, 1200));
    const auto& scores = server->PlayerScoreMap();
    for (const auto& peer : peers) EXPECT_TRUE(scores.contains(peer.Id())) << peer.name;
    EXPECT_EQ(scores.at(peers[0].Id()), hostRecorder);
}

}  // namespace
}  // namespace Orvik::Testing
