#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scenes/SceneReference.h"
#include "src/home/voice/VoiceNavigation.h"
#include "tests/home/lobby/LobbyHomeFixture.h"

namespace Orvik::Home::Testing {
namespace {

using LobbySequenceLifetimeTest = LobbyHomeFixture;

// Leaving home while the daily information page is up ends the sequence: from the next scene it
// asks nothing of "Entry", opens no bonus screen and starts no voice navigation. The next visit
// runs the whole first-time sequence again.
TEST_F(LobbySequenceLifetimeTest, LeavingHomeWhileTheInformationPageIsUpEndsTheSequence) {
    SeedLoginBonuses({{"SpringLogin", "Test/LoginBonus/SpringLeft.prefab"}});
    StartHome();
    ASSERT_TRUE(RunUntil([&] { return Information() != nullptr; }));
    Settle(30);
    Go(shop);
    Settle(300);
    EXPECT_TRUE(entries.empty());
    EXPECT_TRUE(BonusScreens().empty());
    EXPECT_FALSE(AppContainer().Resolve<VoiceNavigation>()->Started());
    EXPECT_FALSE(Session().firstTimeLobbySequenceCompleted);
    EXPECT_EQ(OpenBarriers(), 0);

    ASSERT_TRUE(RunUntilDone(App::LoadMainScene(Platform::Scenes::SceneReference(home))));
    PassSequence();
    EXPECT_EQ(entries, std::vector<std::string>{"full"});
    EXPECT_TRUE(AppContainer().Resolve<VoiceNavigation>()->Started());
}

// A reboot while the page is up (the back key's way to the title) ends the sequence with the scene.
TEST_F(LobbySequenceLifetimeTest, ARebootWhileTheInformationPageIsUpEndsTheSequence) {
    SeedLoginBonuses({{"SpringLogin", "Test/LoginBonus/SpringRebooted.prefab"}});
    StartHome();
    ASSERT_TRUE(RunUntil([&] { return Information() != nullptr; }));
    Settle(30);
    App::Reboot();
    ASSERT_TRUE(RunUntil([&] { return !App::IsRebooting() && App::Instance() && app().CurrentSceneName() == "Title"; }, 900));
    Settle(300);
    EXPECT_TRUE(entries.empty());
    EXPECT_TRUE(BonusScreens().empty());
    EXPECT_FALSE(AppContainer().Resolve<VoiceNavigation>()->Started());
}

}  // namespace
}  // namespace Orvik::Home::Testing
