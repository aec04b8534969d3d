#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/tutorial/battle/BattleTutorialCharacterManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialMarker.h"
#include "src/tutorial/battle/BattleTutorialPlayer.h"
#include "src/tutorial/battle/TutorialScenario.h"
#include "src/tutorial/battle/steps/BattleTutorialScriptReader.h"
#include "src/tutorial/scene/BattleTutorialScene.h"
#include "tests/tutorial/scene/TutorialSceneFixture.h"

namespace Orvik::Testing {
namespace {

using SharedModels::PlayerRole;

// A survivor script over the tutorial stage: a task, a message, a marker touched once before its
// wait, a survivor and a killer spawned for the situation, an unlock that holds the script and one
// by the player that does not, a defeat, the achievement and the finish.
constexpr const char* Script = R"({"$type": "BattleTutorialScript", "stage": ["Tutorial.json"], "steps": [
  {"type": "SetTaskTutorialStep", "message": {"table": "Tutorial", "entry": "Survivor_TaskWalkToTower"}},
  {"type": "MessageTutorialStep", "characterImage": "Assets/Orvik/Characters/Ren/Icon",
   "message": {"table": "Tutorial", "entry": "Survivor_Welcome"}, "duration": 1},
  {"type": "DebugTutorialStep", "debugMessage": "script: message done"},
  {"type": "CreateMarkerTutorialStep", "Id": "Center", "At": "Anchors/MarkerCenter", "MarkerTemplate": "Assets/Orvik/Tutorial/Marker"},
  {"type": "WaitForSecondsTutorialStep", "seconds": 0.5},
  {"type": "DebugTutorialStep", "debugMessage": "script: waiting for the marker"},
  {"type": "WaitForMarkerTouchedTutorialStep", "MarkerId": "Center"},
  {"type": "SpawnCharacterTutorialStep", "Id": "Ally", "SkinMasterData": "MasterData/Skin/Ren_Default.asset",
   "BrainAssetReference": "Assets/Orvik/Characters/Ren/Brain", "At": "Anchors/BotSurvivorSpawn", "RegisterToSituation": true},
  {"type": "SpawnCharacterTutorialStep", "Id": "Hunter", "SkinMasterData": "MasterData/Skin/Onibi_Default.asset",
   "BrainAssetReference": "Assets/Orvik/Characters/Onibi/Brain", "At": "Anchors/BotKillerSpawn", "RegisterToSituation": true},
  {"type": "UnlockTowerTutorialStep", "CharacterId": "Ally", "LockDeviceTerminal": "Towers/Tower1/Terminal"},
  {"type": "DebugTutorialStep", "debugMessage": "script: first tower unlocked"},
  {"type": "UnlockTowerByPlayerTutorialStep", "LockDeviceTerminal": ["Towers/Tower2/Terminal"]},
  {"type": "DebugTutorialStep", "debugMessage": "script: waiting for the ally's defeat"},
  {"type": "WaitForCharacterDefeatedTutorialStep", "Id": "Ally"},
  {"type": "DebugTutorialStep", "debugMessage": "script: achieving"},
  {"type": "AchieveTaskTutorialStep"},
  {"type": "FinishTutorialStep"}
]})";

class TutorialScriptTest : public TutorialSceneFixture {
protected:
    Battle::LockDeviceBehaviour* Tower(const std::string& name) {
        for (auto* device : Live<Battle::LockDeviceBehaviour>())
            if (device->gameObject()->name() == name) return device;
        return nullptr;
    }
    bool Logged(const char* text) const { return log->Contains(Platform::Core::LogType::Log, text); }
};

TEST_F(TutorialScriptTest, AScriptPlaysThroughToItsFinishOnTheTutorialStage) {
    Enter(PlayerRole::Survivor);
    ASSERT_TRUE(WaitReady());
    auto* scene = Scene();
    auto* player = scene->tutorialPlayer.get();
    ASSERT_NE(player, nullptr);
    auto* context = player->context.get();
    auto steps = Await(Tutorial::BattleTutorialScriptReader::Read(Script, "test script", {}));
    player->survivorScenario->Steps = steps;
    Platform::Core::Ref<Network::NetworkSession> session(TutorialSession());
    auto* situation = TutorialServer()->GetServerComponent<Network::OrvikGameServer>()->Situation();
    ASSERT_NE(situation, nullptr);
    std::vector<Battle::CharacterBehaviour*> downed;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(situation->OnDying().Subscribe([&](Battle::CharacterBehaviour* c) { downed.push_back(c); }));
    const auto eventsBefore = AttributionEvents().size();
    player->PlaySurvivorTutorial();

    // The task line, then the message with the player's input off all along.
    RunFrames(2);
    EXPECT_NE(context->CurrentTutorialTaskMessage(), nullptr);
    auto* input = Battle::InGameInputView::Instance();
    ASSERT_NE(input, nullptr);
    bool inputOnDuringMessage = false;
    int messageFrames = 0;
    ASSERT_TRUE(RunUntil([&] {
        if (Logged("script: message done")) return true;
        ++messageFrames;
        if (input->InputEnabled()) inputOnDuringMessage = true;
        return false;
    }, 600));
    EXPECT_FALSE(inputOnDuringMessage);
    EXPECT_GE(messageFrames, 55) << "the message is shown for its second";
    EXPECT_TRUE(input->InputEnabled()) << "the input comes back after the message";

    // A touch before the wait does not count; the next one does, and the marker goes.
    ASSERT_TRUE(RunUntil([&] { return !Live<Tutorial::BattleTutorialMarker>().empty(); }, 20));
    auto markers = Live<Tutorial::BattleTutorialMarker>();
    ASSERT_EQ(markers.size(), 1u);
    Platform::Core::Ref<Tutorial::BattleTutorialMarker> marker(markers[0]);
    marker->Touch();
    ASSERT_TRUE(RunUntil([&] { return Logged("script: waiting for the marker"); }, 120));
    RunFrames(10);
    ASSERT_TRUE(marker) << "the early touch was counted";
    marker->Touch();
    RunFrames(2);
    EXPECT_FALSE(marker) << "the marker goes once touched during its wait";

    // The scripted unlock holds the script until its tower is unlocked; the player's does not.
    ASSERT_TRUE(RunUntil([&] { return Logged("script: first tower unlocked"); }, 60 * 30));
    auto* tower1 = Tower("Tower1");
    auto* tower2 = Tower("Tower2");
    ASSERT_TRUE(tower1 && tower2);
    EXPECT_TRUE(tower1->Unlocked());
    ASSERT_TRUE(RunUntil([&] { return Logged("script: waiting for the ally's defeat"); }, 10));
    EXPECT_FALSE(tower2->Unlocked()) << "the player's unlock did not hold the script";
    EXPECT_TRUE(RunUntil([&] { return tower2->Unlocked(); }, 60 * 30)) << "the player's auto-unlocker goes on";

    // Both bots are brought down: the situation follows only the survivor, the script its ally.
    auto& characters = context->CharacterManager();
    auto* ally = characters.GetCharacter("Ally");
    auto* hunter = characters.GetCharacter("Hunter");
    ASSERT_TRUE(ally && hunter);
    EXPECT_TRUE(ally->IsSurvivor());
    EXPECT_TRUE(hunter->IsKiller());
    hunter->TakeActualDamage(999999);
    ally->TakeActualDamage(999999);
    ASSERT_TRUE(RunUntil([&] { return Logged("script: achieving"); }, 600));
    EXPECT_NE(std::find(downed.begin(), downed.end(), ally), downed.end()) << "the survivor was registered";
    EXPECT_EQ(std::find(downed.begin(), downed.end(), hunter), downed.end()) << "the killer was not";

    // The achievement takes its two seconds; then the finish records the tutorial and goes home.
    RunFrames(60 * 2 - 15);
    EXPECT_FALSE(StoredTutorialDone("SurvivorTutorial"));
    EXPECT_EQ(homeLoads, 0);
    // The session finishes before the network goes (in the same frame): the shut-down that
    // follows, in any other state, would show its notice.
    ASSERT_TRUE(RunUntil([&] { return !session; }, 600));
    ASSERT_TRUE(OnScene("Home", 1200));
    Settle(120);
    EXPECT_EQ(homeLoads, 1);
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(StoredTutorialDone("SurvivorTutorial")) << StoredProgression();
    auto events = AttributionEvents();
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(std::min(eventsBefore, events.size())));
    EXPECT_EQ(std::count(events.begin(), events.end(), "CompleteHumanTutorial"), 1) << ::testing::PrintToString(events);
}

}  // namespace
}  // namespace Orvik::Testing
