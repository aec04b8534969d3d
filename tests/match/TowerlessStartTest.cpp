#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "src/battle/world/InGameSituation.h"
#include "tests/match/GameServerFixture.h"

namespace Orvik::Testing {
namespace {

class TowerlessStartTest : public GameServerFixture {};

// The code-built stage has no tower: the rule still opens the exit at once, and the host says so.
TEST_F(TowerlessStartTest, ABattleStartingWithoutATowerWarnsAndOpensTheExit) {
    StartGame();
    auto* situation = gameServer->Situation();
    ASSERT_NE(situation, nullptr);
    EXPECT_TRUE(situation->Towers().empty());
    EXPECT_TRUE(log->Contains(Platform::Core::LogType::Warning,
                              "OrvikGameServer: the battle starts with no tower, so its exit opens at once"));
    EXPECT_TRUE(situation->ExitOpened());
}

}  // namespace
}  // namespace Orvik::Testing
