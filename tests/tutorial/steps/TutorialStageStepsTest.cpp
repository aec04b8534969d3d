#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/battle/world/Trackable.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/tutorial/battle/BattleTutorialCharacterManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialMarker.h"
#include "src/tutorial/battle/BattleTutorialMarkerManager.h"
#include "src/tutorial/battle/BattleTutorialPlayer.h"
#include "src/tutorial/battle/TutorialScenario.h"
#include "src/tutorial/battle/steps/BattleTutorialScriptReader.h"
#include "src/tutorial/battle/steps/TutorialSceneObjects.h"
#include "src/tutorial/scene/BattleTutorialScene.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"
#include "tests/tutorial/scene/TutorialSceneFixture.h"

namespace Orvik::Testing {
namespace {

using Tutorial::BattleTutorialScriptReader;

// The tutorial scene on the shipped tutorial stage with the player driven as a script expects:
// the aim turned, the markers walked into (out and in again, since only a later touch counts) and
// the exit reached once the script asks for it.
class TutorialStageStepsTest : public TutorialSceneFixture {
protected:
    Tutorial::BattleTutorialPlayer* Player() const { return Scene() ? Scene()->tutorialPlayer.get() : nullptr; }
    Tutorial::BattleTutorialContext* Context() const {
        auto* player = Player();
        return player ? player->context.get() : nullptr;
    }
    static Battle::CharacterBehaviour* Local() {
        auto* environment = Battle::GameEnvironment::Instance();
        return environment ? environment->LocalCharacter() : nullptr;
    }
    Battle::InGameSituation* Situation() const {
        auto* server = TutorialServer();
        auto game = server ? server->GetServerComponent<Network::OrvikGameServer>() : nullptr;
        return game ? game->Situation() : nullptr;
    }
    static Battle::LockDeviceBehaviour* Tower(const std::string& path) {
        auto* object = Tutorial::TutorialSceneObjects::Find(path);
        return object ? object->GetComponent<Battle::LockDeviceBehaviour>() : nullptr;
    }

    // One frame of the scripted player.
    void Drive() {
        ++frame_;
        if (auto* pad = Tutorial::TutorialSceneObjects::FindComponent<Battle::AimingPad>()) pad->SetYaw(pad->Yaw() + 3.0f);
        auto* local = Local();
        auto* context = Context();
        if (!local || !context || frame_ % 20 != 0) return;
        for (auto* marker : context->MarkerManager().Markers()) {
            auto target = marker->transform()->position();
            if (marker->Id == "Exit")
                if (auto* exit = Tutorial::TutorialSceneObjects::Find("Exit/ExitTrigger")) target = exit->transform()->position();
            // In on one beat, out on the next.
            const bool in = (frame_ / 20) % 2 == 0;
            local->Teleport(in ? target : target + Platform::Math::Vector3(0, 0, -6));
            return;
        }
    }
    bool DriveUntil(const std::function<bool()>& done, int maxFrames) {
        return RunUntil([&] {
            Drive();
            return done();
        }, maxFrames);
    }

    // Plays the steps of a script text on the ready scene, as the player plays a scenario.
    Platform::Async::Task<> PlayScript(const std::string& steps) {
        const auto text = R"({"$type": "BattleTutorialScript", "stage": ["Tutorial.json"], "steps": [)" + steps + "]}";
        auto read = Await(BattleTutorialScriptReader::Read(text, "test.json", {}));
        auto* scenario = Platform::Core::GameObject::Create("TestScenario")->AddComponent<Tutorial::TutorialScenario>();
        scenario->Steps = std::move(read);
        return Player()->Play(scenario);
    }

    void PlayShippedToItsFinish(SharedModels::PlayerRole role, const char* file, const std::string& recorded) {
        (role == SharedModels::PlayerRole::Survivor ? survivorScript : killerScript) = file;
        Enter(role);
        ASSERT_TRUE(WaitReady());
        // Frames of 1/30 s: the script's messages and fades pass in half the frames.
        clock->SetFrameDelta(1.0 / 30.0);
        EXPECT_TRUE(DriveUntil([&] { return homeLoads > 0; }, 30 * 120)) << "the script did not finish";
        clock->SetFrameDelta(1.0 / 60.0);
        EXPECT_TRUE(OnScene("Home"));
        EXPECT_EQ(homeLoads, 1);
        EXPECT_NE(StoredProgression().find("\"" + recorded + "\":true"), std::string::npos) << StoredProgression();
        EXPECT_TRUE(Notices().empty());
    }

    int frame_ = 0;
};

constexpr const char* kAlly = R"({"type": "SpawnCharacterTutorialStep", "Id": "Ally", "SkinMasterData": "MasterData/Skin/Ren_Default.asset", "BrainAssetReference": "Assets/Orvik/Characters/Ren/Brain", "At": "Anchors/BotSurvivorSpawn")";

// A shipped script, on its side, runs to its finish: the side's tutorial recorded and home loaded
// once, with no notice. One test a side, each within its time.
TEST_F(TutorialStageStepsTest, TheShippedSurvivorScriptReachesItsFinish) {
    PlayShippedToItsFinish(SharedModels::PlayerRole::Survivor, "Tutorials/Battle/Survivor.json", "SurvivorTutorial");
}

TEST_F(TutorialStageStepsTest, TheShippedKillerScriptReachesItsFinish) {
    PlayShippedToItsFinish(SharedModels::PlayerRole::Killer, "Tutorials/Battle/Killer.json", "KillerTutorial");
}

// The unlock step holds the script until its device is unlocked; the player's one lets the next
// step start at once, and the tower-unlocked wait hears any device.
TEST_F(TutorialStageStepsTest, TheUnlockStepsHoldOrNot) {
    Enter(SharedModels::PlayerRole::Survivor);
    ASSERT_TRUE(WaitReady());
    auto* tower1 = Tower("Towers/Tower1");
    auto* tower2 = Tower("Towers/Tower2");
    ASSERT_NE(tower1, nullptr);
    ASSERT_NE(tower2, nullptr);

    auto byPlayer = PlayScript(R"({"type": "UnlockTowerByPlayerTutorialStep", "LockDeviceTerminal": ["Towers/Tower1/Terminal"]},
        {"type": "DebugTutorialStep", "debugMessage": "after the player's unlock"},
        {"type": "WaitForTowerUnlockedTutorialStep"},
        {"type": "DebugTutorialStep", "debugMessage": "a tower unlocked"})");
    EXPECT_TRUE(log->Contains("after the player's unlock"));
    EXPECT_FALSE(tower1->Unlocked());
    EXPECT_TRUE(RunUntil([&] { return byPlayer.IsCompleted(); }, 60 * 30));
    EXPECT_TRUE(tower1->Unlocked());
    EXPECT_TRUE(log->Contains("a tower unlocked"));

    auto unlock = PlayScript(std::string(kAlly) + R"(},
        {"type": "UnlockTowerTutorialStep", "CharacterId": "Ally", "LockDeviceTerminal": "Towers/Tower2/Terminal"},
        {"type": "DebugTutorialStep", "debugMessage": "after the ally's unlock"})");
    ASSERT_TRUE(RunUntil([&] { return Context()->CharacterManager().Characters().contains("Ally"); }, 600));
    RunFrames(5);
    EXPECT_FALSE(tower2->Unlocked());
    EXPECT_FALSE(log->Contains("after the ally's unlock"));
    EXPECT_TRUE(RunUntil([&] { return unlock.IsCompleted(); }, 60 * 30));
    EXPECT_FALSE(unlock.IsFaulted());
    EXPECT_TRUE(tower2->Unlocked());
    EXPECT_TRUE(log->Contains("after the ally's unlock"));
}

// A highlight does not hold the script: it shows its object, and hides it once the battle's input
// view reads its button pressed.
TEST_F(TutorialStageStepsTest, AHighlightShowsUntilItsButtonIsPressed) {
    Enter(SharedModels::PlayerRole::Survivor);
    ASSERT_TRUE(WaitReady());
    auto input = Platform::Input::ScriptedInputBackend::Install();
    auto* target = Platform::Core::GameObject::Create("TutorialHighlight");
    target->SetActive(false);
    auto play = PlayScript(R"({"type": "HighlightUITutorialStep", "TargetUI": "TutorialHighlight", "Until": "BehindLook"},
        {"type": "DebugTutorialStep", "debugMessage": "after the highlight"})");
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_TRUE(log->Contains("after the highlight"));
    EXPECT_TRUE(target->activeSelf());
    RunFrames(10);
    EXPECT_TRUE(target->activeSelf());
    input->KeyDown(Platform::Input::Key::B);
    EXPECT_TRUE(RunUntil([&] { return !target->activeSelf(); }, 60));
    input->KeyUp(Platform::Input::Key::B);
}

// A message keeps every control of the player off for its whole time, and gives them back after.
TEST_F(TutorialStageStepsTest, AMessageKeepsTheControlsOffForItsTime) {
    Enter(SharedModels::PlayerRole::Survivor);
    ASSERT_TRUE(WaitReady());
    auto* view = Tutorial::TutorialSceneObjects::FindComponent<Battle::InGameInputView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->InputEnabled());
    auto play = PlayScript(R"({"type": "MessageTutorialStep", "characterImage": "Assets/Orvik/Characters/Ren/Icon",
        "message": {"table": "Tutorial", "entry": "Survivor_Welcome"}, "duration": 1})");
    int frames = 0;
    bool offThroughout = true;
    RunUntil([&] {
        if (play.IsCompleted()) return true;
        ++frames;
        offThroughout = offThroughout && !view->InputEnabled();
        return false;
    }, 600);
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_FALSE(play.IsFaulted());
    EXPECT_TRUE(offThroughout);
    EXPECT_GE(frames, 60);
    EXPECT_TRUE(view->InputEnabled());
}

// The world actions on the stage: a tower tracked at any distance, the treasure at its place, a mob
// spawned under its id and brought down by its kill.
TEST_F(TutorialStageStepsTest, TheWorldActionsOnTheStage) {
    Enter(SharedModels::PlayerRole::Survivor);
    ASSERT_TRUE(WaitReady());
    auto* towerObject = Tutorial::TutorialSceneObjects::Find("Towers/Tower1");
    ASSERT_NE(towerObject, nullptr);
    auto* trackable = towerObject->GetComponentInChildren<Battle::Trackable>(true);
    ASSERT_NE(trackable, nullptr);
    ASSERT_FALSE(trackable->IgnoredDistance);
    auto* spot = Tutorial::TutorialSceneObjects::Find("Anchors/TreasureSpot");
    ASSERT_NE(spot, nullptr);
    auto& environment = *Battle::GameEnvironment::Instance();
    const auto pickablesBefore = environment.Pickables().size();

    auto play = PlayScript(R"({"type": "IgnoreTrackableDistanceTutorialStep", "targetTrackable": "Towers/Tower1"},
        {"type": "SpawnTreasureTutorialStep", "At": "Anchors/TreasureSpot"},
        {"type": "SpawnMobTutorialStep", "Id": "Beast", "MobMasterData": "MasterData/Mob/Wanderer.asset", "At": "Anchors/MobSpawn"},
        {"type": "KillMobTutorialStep", "Id": "Beast"})");
    EXPECT_TRUE(trackable->IgnoredDistance);
    ASSERT_TRUE(RunUntil([&] { return play.IsCompleted(); }, 1200));
    ASSERT_FALSE(play.IsFaulted());
    ASSERT_GT(environment.Pickables().size(), pickablesBefore);
    auto* treasure = environment.Pickables().back();
    EXPECT_LT((treasure->transform()->position() - spot->transform()->position()).magnitude(), 1.0f);
    auto& mobs = Context()->CharacterManager().Mobs();
    ASSERT_TRUE(mobs.contains("Beast"));
    auto* beast = mobs.at("Beast").get();
    ASSERT_NE(beast, nullptr);
    EXPECT_LE(beast->ActualHp(), 0);
}

// A spawned survivor with RegisterToSituation is followed by the situation (its fall is the
// situation's), one without is not; a Dying before its wait step is not counted.
TEST_F(TutorialStageStepsTest, SpawnedCharactersAndTheirFalls) {
    Enter(SharedModels::PlayerRole::Survivor);
    ASSERT_TRUE(WaitReady());
    auto* situation = Situation();
    ASSERT_NE(situation, nullptr);
    std::vector<Battle::CharacterBehaviour*> dying;
    auto watch = situation->OnDying().Subscribe([&](Battle::CharacterBehaviour* c) { dying.push_back(c); });

    auto spawn = PlayScript(std::string(kAlly) + R"(, "RegisterToSituation": true},
        {"type": "SpawnCharacterTutorialStep", "Id": "Stranger", "SkinMasterData": "MasterData/Skin/Aoi_Default.asset", "BrainAssetReference": "Assets/Orvik/Characters/Aoi/Brain", "At": "Anchors/BotSurvivorSpawn2"},
        {"type": "SpawnCharacterTutorialStep", "Id": "Hunter", "SkinMasterData": "MasterData/Skin/Kagekiri_Default.asset", "BrainAssetReference": "Assets/Orvik/Characters/Kagekiri/Brain", "At": "Anchors/BotKillerSpawn", "RegisterToSituation": true})");
    ASSERT_TRUE(RunUntil([&] { return spawn.IsCompleted(); }, 1200));
    ASSERT_FALSE(spawn.IsFaulted());
    auto& characters = Context()->CharacterManager();
    auto* ally = characters.GetCharacter("Ally");
    auto* stranger = characters.GetCharacter("Stranger");
    ASSERT_NE(characters.GetCharacter("Hunter"), nullptr);
    EXPECT_NE(situation->Killer(), characters.GetCharacter("Hunter"));

    ally->TakeActualDamage(999999);
    stranger->TakeActualDamage(999999);
    RunFrames(30);
    EXPECT_NE(std::find(dying.begin(), dying.end(), ally), dying.end());
    EXPECT_EQ(std::find(dying.begin(), dying.end(), stranger), dying.end());

    // A fall while the script still waits elsewhere is not counted by a later wait; a fall during the
    // wait is.
    const std::string spawnAoi = R"({"type": "SpawnCharacterTutorialStep", "SkinMasterData": "MasterData/Skin/Aoi_Default.asset", "BrainAssetReference": "Assets/Orvik/Characters/Aoi/Brain", "At": "Anchors/BotSurvivorSpawn2", "Id": ")";
    auto early = PlayScript(spawnAoi + R"(Early"}, {"type": "WaitForSecondsTutorialStep", "seconds": 1},
        {"type": "WaitForCharacterDefeatedTutorialStep", "Id": "Early"}, {"type": "DebugTutorialStep", "debugMessage": "early counted"})");
    ASSERT_TRUE(RunUntil([&] { return characters.Characters().contains("Early") && characters.GetCharacter("Early"); }, 1200));
    characters.GetCharacter("Early")->TakeActualDamage(999999);
    RunFrames(120);
    EXPECT_FALSE(early.IsCompleted());
    EXPECT_FALSE(log->Contains("early counted"));

    auto late = PlayScript(spawnAoi + R"(Late"}, {"type": "WaitForCharacterDefeatedTutorialStep", "Id": "Late"})");
    ASSERT_TRUE(RunUntil([&] { return characters.Characters().contains("Late") && characters.GetCharacter("Late"); }, 1200));
    RunFrames(5);
    EXPECT_FALSE(late.IsCompleted());
    characters.GetCharacter("Late")->TakeActualDamage(999999);
    EXPECT_TRUE(RunUntil([&] { return late.IsCompleted(); }, 120));
    EXPECT_FALSE(late.IsFaulted());
    watch->Dispose();
}

}  // namespace
}  // namespace Orvik::Testing
