#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/steps/KillMobTutorialStep.h"
#include "src/tutorial/battle/steps/SpawnTreasureTutorialStep.h"
#include "src/tutorial/battle/steps/SwitchBrainTutorialStep.h"
#include "src/tutorial/battle/steps/UnlockTowerByPlayerTutorialStep.h"
#include "src/tutorial/battle/steps/UnlockTowerTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForEquipTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForExitTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForStealthTutorialStep.h"
#include "src/tutorial/battle/steps/WaitForTowerUnlockedTutorialStep.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"
#include "src/utils/ExpirableDictionary.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Tutorial {
namespace {

// A context with no server and no battle world around it.
class WorldStepsWithoutAWorldTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        context = Platform::Core::GameObject::Create("Context")->AddComponent<BattleTutorialContext>();
        at = Platform::Core::GameObject::Create("At")->transform();
    }

    BattleTutorialContext* context = nullptr;
    Platform::Core::Transform* at = nullptr;
};

// Without a game server the treasure is not spawned and the brain switch says so; both are logged.
TEST_F(WorldStepsWithoutAWorldTest, WithoutAServerTheSpawnAndSwitchLog) {
    Platform::Core::LogCapture log;
    auto treasure = std::make_shared<SpawnTreasureTutorialStep>();
    treasure->At = at;
    auto spawned = treasure->DoStep(*context, {});
    EXPECT_TRUE(spawned.IsCompleted());
    EXPECT_EQ(spawned.Exception(), nullptr);
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "GameServer is not found."));

    // The brain switch goes on past the log, to the character it names: none here.
    auto brain = std::make_shared<SwitchBrainTutorialStep>();
    brain->CharacterId = "Ally";
    brain->BrainAssetReference = Platform::Assets::AssetReference("Assets/Orvik/Characters/Ren/Brain");
    auto switched = brain->DoStep(*context, {});
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "Server is not found."));
    ASSERT_TRUE(switched.IsFaulted());
    EXPECT_THROW(switched.GetResult(), std::out_of_range);

    // A mob the script never spawned: nothing.
    auto kill = std::make_shared<KillMobTutorialStep>();
    kill->Id = "Beast";
    auto killed = kill->DoStep(*context, {});
    EXPECT_TRUE(killed.IsCompleted());
    EXPECT_EQ(killed.Exception(), nullptr);
}

// The steps that need the player's survivor or the situation fail without them, at once.
TEST_F(WorldStepsWithoutAWorldTest, StepsThatNeedTheWorldFailWithoutIt) {
    auto byPlayer = std::make_shared<UnlockTowerByPlayerTutorialStep>();
    EXPECT_EQ(byPlayer->UnlockSpeed, 100.0f);
    auto unlock = std::make_shared<UnlockTowerTutorialStep>();
    EXPECT_EQ(unlock->UnlockSpeed, 100.0f);
    unlock->CharacterId = "Nobody";
    const std::vector<std::pair<const char*, std::shared_ptr<AbstractTutorialStep>>> steps = {
        {"by player", byPlayer},
        {"unlock", unlock},
        {"equip", std::make_shared<WaitForEquipTutorialStep>()},
        {"exit", std::make_shared<WaitForExitTutorialStep>()},
        {"stealth", std::make_shared<WaitForStealthTutorialStep>()},
        {"tower unlocked", std::make_shared<WaitForTowerUnlockedTutorialStep>()},
    };
    for (const auto& [name, step] : steps) {
        auto task = step->DoStep(*context, {});
        EXPECT_TRUE(task.IsFaulted()) << name;
    }
}

}  // namespace
}  // namespace Orvik::Tutorial
