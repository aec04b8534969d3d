#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/scenes/SceneManager.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/ExitBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/Harmful.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/battle/world/RockBehaviour.h"
#include "src/battle/world/SplinePath.h"
#include "src/battle/world/Territory.h"
#include "src/battle/world/TreasureSpawnPoint.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/network/BattleSession.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/StageNavigation.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Math::Vector3;

// A battle on a shipped stage scene built by the client's builders: the host registers the stage's
// towers and boxes as its placed objects, and the game server finds the rest in the stage.
class ShippedStageObjectsTest : public BattleScriptFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void BuildStage() override {
        Platform::Math::Random::InitState(67);
        // The battle's hub, which every peer's session tells and the stage's exit follows.
        hub = Platform::Core::GameObject::Create("BattleSession")->AddComponent<Network::BattleSession>();
        subscriptions.Add(hub->OnExitOpened().Subscribe([this](Platform::Reactive::Unit) { ++exitOpenedTold; }));
        LoadStageScene(GetParam(), 600);
        RegisterPlacedObjects(*peers[0].network, 600);
    }

    Battle::NetworkPickable* HostTreasure() const {
        for (auto* item : HostPickables())
            if (item->IsInitialized() && item->Pickable()->ItemMasterData() && item->Pickable()->ItemMasterData()->Id() == ActionTreasureId)
                return item;
        return nullptr;
    }

    Network::BattleSession* hub = nullptr;
    int exitOpenedTold = 0;  // by the peers' sessions
};

// Closed at the start; the rule's last tower opens it and every peer hears it; the treasure comes
// then (asked for before the host's logic subscribed), is picked up and the survivor escapes.
TEST_P(ShippedStageObjectsTest, TheTowersHoldTheExitUntilTheRuleThenTheTreasureComes) {
    auto* situation = gameServer->Situation();
    ASSERT_NE(situation, nullptr);
    auto towers = situation->Towers();
    ASSERT_EQ(towers.size(), 5u);
    EXPECT_FALSE(situation->ExitOpened());
    EXPECT_FALSE(log->Contains("the battle starts with no tower"));
    RunFrames(60);
    EXPECT_EQ(exitOpenedTold, 0);
    EXPECT_EQ(HostTreasure(), nullptr);

    const auto needed = situation->MinimumTowerCountToUnlock();
    ASSERT_GE(needed, 1);
    for (int i = 0; i < needed; ++i) {
        EXPECT_FALSE(situation->ExitOpened()) << i << " towers unlocked";
        towers[static_cast<std::size_t>(i)]->Unlock();
        situation->NotifyTowerUnlocked(nullptr, towers[static_cast<std::size_t>(i)]);
    }
    EXPECT_TRUE(situation->ExitOpened());
    EXPECT_TRUE(RunUntil([&] { return exitOpenedTold == static_cast<int>(peers.size()); }, 300)) << exitOpenedTold;
    std::vector<Battle::ExitBehaviour*> exits;
    for (auto* go : engine->AllGameObjects())
        if (auto* exit = go->GetComponent<Battle::ExitBehaviour>()) exits.push_back(exit);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_TRUE(RunUntil([&] { return exits[0]->IsOpen(); }, 60)) << "the stage's gate opens";

    Battle::NetworkPickable* treasure = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (treasure = HostTreasure()) != nullptr; }, 1200)) << "no treasure";
    auto* environment = Battle::GameEnvironment::Instance();
    ASSERT_NE(environment, nullptr);
    const auto points = environment->TreasureSpawnPoint();
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](Battle::TreasureSpawnPoint* point) {
        return Vector3::Distance(point->transform()->position(), treasure->transform()->position()) < 0.5f;
    })) << "at one of the stage's treasure points";
    Platform::Core::Ref<Battle::NetworkPickable> held(treasure);
    ASSERT_TRUE(RunUntil([&] { return !held || held->Pickable()->Pickable(); }, 300));
    ASSERT_TRUE(held);
    logic->OnPickItem(survivor, held->Pickable());
    EXPECT_TRUE(RunUntil([&] { return survivor->CharacterBehaviour()->HasTreasure(); }, 60));

    survivor->CharacterBehaviour()->Escape();
    EXPECT_TRUE(RunUntil([&] { return survivor->CharacterBehaviour()->IsEscaped(); }, 300));
    const auto unexpected = BattleProblems();
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

// Each territory spawns its count of the record the stage names, on the host, waiting where it
// says so.
TEST_P(ShippedStageObjectsTest, EveryTerritorySpawnsItsWalkingMobs) {
    auto* environment = Battle::GameEnvironment::Instance();
    ASSERT_NE(environment, nullptr);
    const auto territories = environment->Territories();
    ASSERT_FALSE(territories.empty());
    for (auto* territory : territories) {
        SCOPED_TRACE(territory->gameObject()->name());
        EXPECT_TRUE(RunUntil([&] { return static_cast<int>(territory->ActiveMobs().size()) == territory->spawnCount; },
                             static_cast<int>((territory->initialWaitInSeconds + 20) * 60)));
        for (auto* mob : territory->ActiveMobs()) {
            EXPECT_TRUE(mob->IsMob());
            // Where it spawned (its brain's post): by now it may have patrolled off.
            ASSERT_NE(mob->Brain(), nullptr);
            EXPECT_LT(Vector3::Distance(mob->Brain()->PostPosition, territory->transform()->position()), 5.0f);
        }
    }
}

// The stage's hazard takes its damage from a survivor standing in it, once per entry.
TEST_P(ShippedStageObjectsTest, TheHazardHurtsASurvivorStandingInIt) {
    Battle::Harmful* hazard = nullptr;
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
        if (auto* harmful = go->GetComponent<Battle::Harmful>(); harmful && go->CompareTag("Harmful") && go->name() != "Harm")
            hazard = harmful;
    ASSERT_NE(hazard, nullptr);
    auto* behaviour = survivor->CharacterBehaviour();
    const auto before = behaviour->ActualHp();
    ASSERT_GT(before, hazard->damage);
    // The survivor stands where its peer keeps it: the hazard is brought to it.
    hazard->transform()->SetPosition(behaviour->transform()->position() + Vector3(0, 0.5f, 0));
    EXPECT_TRUE(RunUntil([&] { return behaviour->ActualHp() == before - hazard->damage; }, 120)) << behaviour->ActualHp();
    RunFrames(30);
    EXPECT_EQ(behaviour->ActualHp(), before - hazard->damage);
}

// The killer pushes one of the stage's rocks by psychokinesis; it rolls down its path into the
// survivor standing there, who loses the rock's damage, once.
TEST_P(ShippedStageObjectsTest, TheKillerPushesARockThatHurtsTheSurvivorInItsWay) {
    Battle::RockBehaviour* rock = nullptr;
    for (auto* go : engine->AllGameObjects()) {
        auto* candidate = go->GetComponent<Battle::RockBehaviour>();
        auto* object = go->GetComponent<Platform::Realtime::NetworkObject>();
        if (candidate && object && object->Runner() == HostRunner() && candidate->Path()) rock = candidate;
    }
    ASSERT_NE(rock, nullptr) << "the stage places its rocks on the host with their paths";
    // The survivor stands where its peer keeps it: the rock gets a path down onto it.
    auto* behaviour = survivor->CharacterBehaviour();
    const auto at = behaviour->transform()->position();
    auto* path = Platform::Core::GameObject::Create("ShippedStageRockPath")->AddComponent<Battle::SplinePath>();
    path->points = {at + Vector3(0, 1, 8), at + Vector3(0, 1, 4), at + Vector3(0, 1, 0), at + Vector3(0, 1, -4)};
    rock->SetPath(path);
    RunFrames(10);
    const auto before = behaviour->ActualHp();
    ASSERT_GT(before, Battle::RockBehaviour::RockDamage);

    killer->CharacterBehaviour()->Sensor()->SetContextualActionTarget(rock);
    killer->ContextualAction();
    EXPECT_TRUE(RunUntil([&] { return rock->Rolling(); }, 60)) << "the push starts the roll";
    EXPECT_TRUE(RunUntil([&] { return behaviour->ActualHp() == before - Battle::RockBehaviour::RockDamage; }, 300))
        << behaviour->ActualHp();
    EXPECT_TRUE(RunUntil([&] { return !rock->harmful->canHarm; }, 300)) << "the roll ends";
    EXPECT_EQ(behaviour->ActualHp(), before - Battle::RockBehaviour::RockDamage);
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, ShippedStageObjectsTest,
                         ::testing::Values("Assets/Orvik/Scenes/Stages/AbandonedVillage", "Assets/Orvik/Scenes/Stages/OldSchool"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string address = info.param;
                             return address.substr(address.find_last_of('/') + 1);
                         });

}  // namespace
}  // namespace Orvik::Testing
