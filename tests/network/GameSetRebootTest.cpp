#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reactive/Disposables.h"
#include "platform/scenes/SceneContext.h"
#include "src/app/App.h"
#include "src/battle/hud/result/BattleResultScene.h"
#include "src/remoteapi/ApiCacheController.h"
#include "tests/match/SceneRootFixture.h"

namespace Orvik::Testing {
namespace {

// Seconds from game set to the reboot.
class GameSetRebootTest : public SceneRootFixture, public ::testing::WithParamInterface<double> {};

// Every backend error notice ends in a reboot, which can come while the game set waits to open the
// result. The new application keeps its title: the old battle opens no result scene in it, and
// the battle it left clears no cached reads.
TEST_P(GameSetRebootTest, ARebootDuringTheResultWaitLeavesTheTitleLoaded) {
    const double afterGameSet = GetParam();
    auto peers = StartRoom("room-reboot", 0);
    ASSERT_NE(LoadBattleScene(), nullptr);
    std::vector<RemoteAPI::ApiCacheClearType> cleared;
    Platform::Reactive::CompositeDisposable subscriptions;
    auto cache = Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<RemoteAPI::ApiCacheController>();
    subscriptions.Add(cache->OnCleared().Subscribe([&](RemoteAPI::ApiCacheClearType type) { cleared.push_back(type); }));
    auto* host = peers[0].Session();
    host->StartBattle();
    host->GameSet(SharedModels::BattleResult::KillerWin);
    RunFrames(static_cast<int>(afterGameSet * 60));
    ASSERT_EQ(app().CurrentSceneName(), "InGameNetwork");
    log->Clear();
    App::Reboot();
    ASSERT_TRUE(RunUntil([&] { return !App::IsRebooting() && App::Instance() && app().CurrentSceneName() == "Title"; }, 900));
    // Well past the end of the old battle's wait.
    RunFrames(60 * 5);
    EXPECT_EQ(app().CurrentSceneName(), "Title");
    EXPECT_TRUE(Live<Battle::BattleResultScene>().empty());
    EXPECT_TRUE(cleared.empty());
    EXPECT_TRUE(app().OpenErrorNotices().empty());
    EXPECT_FALSE(log->Contains("[TaskQueue] Error"));
}

INSTANTIATE_TEST_SUITE_P(Waits, GameSetRebootTest, ::testing::Values(0.5, 2.5));

}  // namespace
}  // namespace Orvik::Testing
