/*
 * Plays a battle up to its game set, once with the host alone and once with a client, and follows
 * the hand-off to the result scene. The backend is given a stored result first, then subscriptions
 * record cache clears and result scene loads while frames run through the wait. The token the
 * result scene holds is compared with the room and result of the case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Debug.h"
#include "platform/reactive/Disposables.h"
#include "platform/scenes/SceneContext.h"
#include "src/battle/hud/result/BattleResultScene.h"
#include "src/data/Json.h"
#include "src/data/LastBattleResult.h"
#include "src/remoteapi/ApiCacheController.h"
#include "tests/match/SceneRootFixture.h"

namespace Orvik::Testing {
namespace {

using SharedModels::BattleResult;

// The clients are counted without the host, so 0 means the host plays alone and the steps that
// shut a client down are skipped.
struct ResultHandOffCase {
    const char* room;
    int clients;
    BattleResult result;
};

class ResultHandOffTest : public SceneRootFixture, public ::testing::WithParamInterface<ResultHandOffCase> {};

// At game set every peer waits 3 s under a barrier, clears the finished battle's cached reads and
// opens the result scene with the room id and an empty list; the client's network, shut down by
// the host meanwhile, tells nothing. One hand-off however many game-set notices come.
TEST_P(ResultHandOffTest, EveryPeerGetsItsResultTokenThreeSecondsAfterTheResult) {
    const auto& c = GetParam();
    {
        auto peers = StartRoom(c.room, c.clients);
        // The host's device, whose backend already holds this battle's result.
        ASSERT_TRUE(LogAppIn(peers[0].login));
        SharedModels::LastBattleResult stored;
        // The stored room matches the one being played, which is what keeps the log check on a
        // foreign room's result quiet further down.
        stored.RoomId = c.room;
        stored.Role = peers[0].role;
        stored.BattleRecord.Result = c.result;
        stored.BattleRecord.PlayerRecords.push_back({peers[0].Id(), peers[0].role, "", "", SharedModels::PlayerResult::None, {}});
        SetReadOnlyData(peers[0].Id(), "LastBattleResult", Json::Dump(stored));
        // Capturing starts before the scene loads so that the log check covers the whole battle.
        Platform::Core::LogCapture log;
        ASSERT_NE(LoadBattleScene(), nullptr);
        auto* host = peers[0].Session();
        host->StartBattle();
        std::vector<RemoteAPI::ApiCacheClearType> cleared;
        Platform::Reactive::CompositeDisposable subscriptions;
        auto cache = Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<RemoteAPI::ApiCacheController>();
        subscriptions.Add(cache->OnCleared().Subscribe([&](RemoteAPI::ApiCacheClearType type) { cleared.push_back(type); }));
        int resultLoads = 0;
        // Adds 1 for a change to the result scene and 0 for another scene, so a repeated load
        // would show as 2.
        subscriptions.Add(App::OnActiveSceneChanged().Subscribe([&](const std::string& name) { resultLoads += name == "BattleResult"; }));

        host->GameSet(c.result);
        RunFrames(60);
        if (c.clients > 0) host->ShutdownClient();
        // 60 + 110 = 170 frames, ten short of three seconds at 60 frames a second, so the battle
        // scene must still be there and the cache untouched.
        RunFrames(60 * 2 - 10);
        EXPECT_EQ(app().CurrentSceneName(), "InGameNetwork");
        EXPECT_TRUE(cleared.empty());
        ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "BattleResult"; }, 120));
        // Comparing the whole list catches a second clear as well as one of the wrong type.
        EXPECT_EQ(cleared, std::vector<RemoteAPI::ApiCacheClearType>{RemoteAPI::ApiCacheClearType::BattleFinished});
        auto roots = Live<Battle::BattleResultScene>();
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_TRUE(roots[0]->IsReady());
        EXPECT_FALSE(log.Contains("The stored result is of room")) << "the result of this very room";
        const auto* token = roots[0]->ResultToken();
        ASSERT_NE(token, nullptr);
        EXPECT_EQ(token->RoomId, c.room);
        EXPECT_EQ(token->BattleResult, c.result);
        EXPECT_TRUE(token->CharacterResults.empty());
        // Both peers live in this process, so the one network left is the host's.
        if (c.clients > 0) {
            EXPECT_TRUE(Live<Network::OrvikNetwork>().size() == 1u) << "the client's network is gone";
        }
        EXPECT_TRUE(Live<UI::NotificationDialog>().empty());

        // Runs well past the hand-off so that a late second one would still be counted.
        Settle(240);
        EXPECT_EQ(resultLoads, 1) << "one hand-off";
        // The host's network is still up in the result scene; ending it there must not raise a
        // notice either.
        peers[0].network->Shutdown();
        Settle(60);
        EXPECT_TRUE(Live<UI::NotificationDialog>().empty()) << "the host's own shutdown after the hand-off";
    }
}

// The two cases also differ in the winner, so the token's result cannot pass by being a fixed
// value.
INSTANTIATE_TEST_SUITE_P(Peers, ResultHandOffTest,
                         ::testing::Values(ResultHandOffCase{"room-result-host", 0, BattleResult::KillerWin},
                                           ResultHandOffCase{"room-result-client", 1, BattleResult::SurvivorWin}));

}  // namespace
}  // namespace Orvik::Testing
