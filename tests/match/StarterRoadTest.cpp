#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "services/backend/BackendService.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/network/match/OrvikGameLogicServer.h"
#include "src/network/match/OrvikGameScoringServer.h"
#include "src/network/match/OrvikGameStarterServer.h"
#include "src/network/match/OrvikGameTaskServer.h"
#include "tests/match/GameServerFixture.h"

namespace Orvik::Testing {
namespace {

// A match with neither queue nor players: the starter falls back to the network session's.
std::shared_ptr<const MatchMaking::MatchMakingSession> RoadMatch() {
    return std::make_shared<MatchMaking::MatchMakingSession>(nullptr, nullptr, false);
}

using Platform::Reactive::Unit;
using Services::Backend::CloudFunctionAnswer;
using Services::Backend::CloudFunctionContext;

// The stage is built once every peer has loaded, into the battle scene the loads left, as the
// stage scene would stand there; the starter hears the last notice after this fixture.
class StarterRoadTest : public GameServerFixture {
protected:
    void BuildStage() override {
        subscriptions.Add(peers[0].Session()->OnStageLoaded().Subscribe([this](Platform::Realtime::PlayerRef) {
            if (++loaded == static_cast<int>(peers.size())) GameServerFixture::BuildStage();
        }));
    }
    int loaded = 0;
    double Now() const { return engine->clock().Now(); }
};

// All ready → the whole start: every peer loads, the game server readies, the opening plays on
// every peer and a client that leaves during it does not hold it; then the modules in order and
// the battle start on every remaining peer.
TEST_F(StarterRoadTest, AClientLeavingDuringTheOpeningDoesNotHoldTheStart) {
    backend->Functions().RegisterFunction("StartBattle", [](CloudFunctionContext&) { return CloudFunctionAnswer::Ok(); });
    std::vector<double> ready;
    std::vector<double> openings;
    for (std::size_t i = 0; i < peers.size(); ++i) {
        auto* session = peers[i].Session();
        subscriptions.Add(session->OnGameServerReady().Subscribe([&](Unit) { ready.push_back(Now()); }));
        subscriptions.Add(session->OnS2CPlayOpeningRequested().Subscribe([&, session, i](Unit) {
            openings.push_back(Now());
            if (i != 3) session->NotifyOpeningFinished();
        }));
    }
    // The players are fixed: the starter goes in as the host's matchmaking job adds it.
    server->AddServerComponentInstance(std::make_shared<Network::OrvikGameStarterServer>(RoadMatch(), GameServerShippedStage))
        .Forget();
    ASSERT_NE(server->GetServerComponent<Network::OrvikGameStarterServer>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return openings.size() == peers.size(); }, 6000));
    EXPECT_EQ(ready.size(), peers.size());
    // Client 3 never finishes its opening: it leaves instead.
    RunFrames(30);
    EXPECT_EQ(server->GetServerComponent<Network::OrvikGameLogicServer>(), nullptr);
    peers[3].network->Shutdown();
    ASSERT_TRUE(RunUntil([&] { return server->GetServerComponent<Network::OrvikGameScoringServer>() != nullptr; }, 1200));
    std::vector<std::string> order;
    for (const auto& module : server->Components()) {
        if (std::dynamic_pointer_cast<Network::OrvikGameStarterServer>(module)) order.push_back("starter");
        if (std::dynamic_pointer_cast<Network::OrvikGameServer>(module)) order.push_back("server");
        if (std::dynamic_pointer_cast<Network::OrvikGameLogicServer>(module)) order.push_back("logic");
        if (std::dynamic_pointer_cast<Network::OrvikGameTaskServer>(module)) order.push_back("tasks");
        if (std::dynamic_pointer_cast<Network::OrvikGameScoringServer>(module)) order.push_back("scoring");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"starter", "server", "logic", "tasks", "scoring"}));
    // The logic module's start announces the battle on every remaining peer.
    EXPECT_TRUE(RunUntil(
        [&] {
            for (std::size_t i = 0; i < peers.size(); ++i)
                if (i != 3 && peers[i].Session()->State() != Network::OrvikNetworkState::InGame) return false;
            return true;
        },
        600));
}

}  // namespace
}  // namespace Orvik::Testing
