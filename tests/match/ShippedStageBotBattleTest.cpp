#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/scenes/SceneManager.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/assembly/ItemTemplates.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/battle/assembly/SkillTemplates.h"
#include "src/battle/world/ExitBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/NetworkLockDevice.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/battle/world/PositionTarget.h"
#include "src/battle/world/Territory.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/masterdata/TreasureMasterData.h"
#include "src/network/BattleSession.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/OrvikServer.h"
#include "src/network/StageNavigation.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/sound/VoiceTemplates.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Math::Vector3;

struct BotStageCase {
    const char* name;
    const char* stageId;
    const char* scene;
    const char* firstTower;  // the tower of the survivors' tour they reach first
    Vector3 killerCorner;    // where the killer is held, away from the survivors' first places
    std::vector<const char*> placesOnTheWay;  // the tour's places up to that tower
};

void PrintTo(const BotStageCase& c, std::ostream* os) { *os << c.name; }

// A battle on a shipped stage where every character is a bot thinking on the host: the killer and
// two survivors on the shipped survivor tree, with the host and its two clients watching. Walks
// longer than a few metres are cut short (the bot is set down a few metres from where it is going);
// every decision, the last metres of each walk and all the work are the bots' own.
class ShippedStageBotBattleTest : public NetworkFixture, public ::testing::WithParamInterface<BotStageCase> {
protected:
    static constexpr int Clients = 2;
    static constexpr float WalkedForReal = 4.0f;  // metres; a longer walk is cut short
    static constexpr float LastWalk = 3.5f;       // to this many metres from where it is going

    void SetUp() override {
        Platform::Math::Random::InitState(71);
        NetworkFixture::SetUp();
        KeepProblems();
        AddShippedBodyAssets();
        // The peers' copies of a character share this process's physics.
        Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character,
                                                         Platform::Core::LayerMask::Character, true);
        peers = StartRoom("room-bot-stage", Clients, 1, 0);
        for (const auto& peer : peers) ASSERT_TRUE(peer.network) << "a peer did not connect";
        server = Server(peers);
        server->ForceSetAllPLayersReady();
        BuildStage();
        peers[0].Session()->SetStage(GetParam().stageId, 0);
        RunFrames(3);
        gameServer = Await(server->AddServerComponent<Network::OrvikGameServer>(), 6000).get();
        ASSERT_NE(gameServer, nullptr);
        Await(gameServer->StartGame(), 6000);
        situation = gameServer->Situation();
        ASSERT_NE(situation, nullptr);
        for (const auto& peer : peers) ASSERT_TRUE(peer.network) << "a peer left";
        for (auto* character : gameServer->MainCharacters()) {
            ASSERT_NE(character->CharacterBehaviour(), nullptr);
            (character->CharacterBehaviour()->IsSurvivor() ? survivors : killers).emplace_back(character->CharacterBehaviour());
        }
        ASSERT_EQ(survivors.size(), static_cast<std::size_t>(Clients));
        ASSERT_EQ(killers.size(), 1u);
    }
    void BeforeBoot() override { AddShippedBattleContent(); }
    void TearDown() override {
        subscriptions.Dispose();
        Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character,
                                                         Platform::Core::LayerMask::Character, false);
        NetworkFixture::TearDown();
    }
    void BuildStage() {
        // The battle's hub, which every peer's session tells.
        hub = Platform::Core::GameObject::Create("BattleSession")->AddComponent<Network::BattleSession>();
        subscriptions.Add(hub->OnExitOpened().Subscribe([this](Platform::Reactive::Unit) { ++exitOpenedTold; }));
        LoadStageScene(GetParam().scene);
        // No walking mobs: they have tests of their own, and twenty of them on three peers would
        // make this battle too slow to play.
        for (auto* territory : AllOf<Battle::Territory>()) territory->spawnCount = 0;
        RegisterPlacedObjects(*peers[0].network);
    }

    // Every main character a bot with no player steering it: its brain thinks on the host.
    void MakeEveryoneABot() {
        for (auto* character : gameServer->MainCharacters()) {
            character->SetBot(true);
            HostRunner()->SetInputAuthority(*character->Object(), Platform::Realtime::PlayerRef::None());
        }
    }
    Platform::Realtime::NetworkRunner* HostRunner() const { return peers[0].network->Runner(); }

    // One fixed step; a survivor whose brain is going farther than WalkedForReal is set down LastWalk
    // short of it, on the straight line.
    void Step() {
        // The killer bot thinks, held in a far corner of the stage.
        for (auto& killer : killers)
            if (killer) killer->Teleport(GetParam().killerCorner);
        for (auto& survivor : survivors) {
            auto* brain = survivor ? survivor->Brain() : nullptr;
            if (!brain || !brain->HasMoveTarget() || survivor->IsDeadOrDying() || survivor->IsEscaped()) continue;
            Vector3 offset = brain->MoveTargetPos() - survivor->transform()->position();
            offset.y = 0.0f;
            if (const float far = offset.magnitude(); far > WalkedForReal) {
                brain->StopNavigation();
                survivor->Teleport(survivor->transform()->position() + offset * ((far - LastWalk) / far));
            }
        }
        RunFrames(1);
    }
    template <class Done>
    bool StepUntil(Done done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    template <class T>
    static std::vector<T*> AllOf() {
        std::vector<T*> found;
        for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
            if (auto* component = go->GetComponent<T>()) found.push_back(component);
        return found;
    }
    Battle::LockDeviceBehaviour* TowerNamed(const std::string& name) const {
        for (auto* tower : situation->Towers())
            if (tower->gameObject()->name() == name) return tower;
        return nullptr;
    }
    // Unlocks towers other than `kept` until one more opens the exit, as the stage's sequencing
    // does for a tower the survivors unlocked.
    void UnlockAllButOneOtherThan(const Battle::LockDeviceBehaviour* kept) {
        int left = situation->MinimumTowerCountToUnlock() - situation->UnlockedTowerCount();
        for (auto* tower : situation->Towers()) {
            if (left <= 1) break;
            if (tower == kept || tower->Unlocked()) continue;
            tower->Unlock();
            situation->NotifyTowerUnlocked(nullptr, tower);
            --left;
        }
    }
    Battle::PickableBehaviour* Treasure() const {
        for (auto* pickable : AllOf<Battle::PickableBehaviour>())
            if (std::dynamic_pointer_cast<const MasterData::TreasureMasterData>(pickable->ItemMasterData())) return pickable;
        return nullptr;
    }

    std::vector<MatchPeer> peers;
    Network::OrvikServer* server = nullptr;
    Network::OrvikGameServer* gameServer = nullptr;
    Battle::InGameSituation* situation = nullptr;
    // Refs: an escaped survivor's character goes away.
    std::vector<Platform::Core::Ref<Battle::CharacterBehaviour>> survivors;
    std::vector<Platform::Core::Ref<Battle::CharacterBehaviour>> killers;
    Network::BattleSession* hub = nullptr;
    int exitOpenedTold = 0;  // by the peers' sessions
    Platform::Reactive::CompositeDisposable subscriptions;
};

// The exit stays shut until the bots unlock the rule's last tower through its terminal (the others
// opened beforehand); on the way they walk to their places and open an item box. The tower's
// progress and the opening reach the client.
TEST_P(ShippedStageBotBattleTest, BotsOpenABoxAndUnlockTheLastTowerWhichOpensTheExitEverywhere) {
    const auto exits = AllOf<Battle::ExitBehaviour>();
    ASSERT_EQ(exits.size(), 1u);
    auto* lastTower = TowerNamed(GetParam().firstTower);
    ASSERT_NE(lastTower, nullptr);
    UnlockAllButOneOtherThan(lastTower);
    RunFrames(30);
    EXPECT_FALSE(situation->ExitOpened());
    EXPECT_FALSE(exits[0]->IsOpen());
    EXPECT_EQ(exitOpenedTold, 0);

    const auto places = Battle::GameEnvironment::Instance()->PositionTargets();
    const auto boxes = AllOf<Battle::ItemBoxBehaviour>();
    std::set<Battle::LockDeviceBehaviour*> unlockedByWork;
    subscriptions.Add(situation->OnTowerUnlocked().Subscribe([&](const Battle::InGameSituation::TowerUnlocked& unlocked) {
        if (unlocked.unlocker) unlockedByWork.insert(unlocked.lockDevice);
    }));
    // The tower's networked progress, which the clients' twins of it follow.
    auto* networked = lastTower->GetComponent<Battle::NetworkLockDevice>();
    ASSERT_NE(networked, nullptr);
    float progressWhileLocked = 0.0f;
    std::map<std::string, float> nearest;

    MakeEveryoneABot();
    const bool opened = StepUntil(
        [&] {
            for (auto* place : places)
                for (auto& s : survivors) {
                    if (!s) continue;
                    auto& n = nearest.try_emplace(place->Id(), std::numeric_limits<float>::max()).first->second;
                    n = std::min(n, Vector3::Distance(place->transform()->position(), s->transform()->position()));
                }
            if (!lastTower->Unlocked()) progressWhileLocked = std::max(progressWhileLocked, networked->Progress());
            return situation->ExitOpened();
        },
        60 * 90);
    ASSERT_TRUE(opened) << "the bots never unlocked " << GetParam().firstTower;
    EXPECT_TRUE(unlockedByWork.count(lastTower)) << "through its terminal";
    EXPECT_GT(progressWhileLocked, 0.0f) << "its progress is networked as it goes";
    for (const auto* id : GetParam().placesOnTheWay) EXPECT_LE(nearest[id], 1.0f) << "a bot walked to " << id;
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](auto* box) { return box->Unlocked(); })) << "a box opened";
    EXPECT_TRUE(RunUntil([&] { return exitOpenedTold == static_cast<int>(peers.size()); }, 300)) << exitOpenedTold;
    EXPECT_TRUE(RunUntil([&] { return exits[0]->IsOpen(); }, 60)) << "the stage's gate opens";
    const auto missing = MissingAddresses();
    EXPECT_TRUE(missing.empty()) << missing.front();
}

// With the exit open the treasure comes; a bot runs to it and takes it, and both bots leave
// through the exit: every survivor out with the treasure is the survivors' perfect win.
TEST_P(ShippedStageBotBattleTest, BotsTakeTheTreasureAndEscape) {
    UnlockAllButOneOtherThan(nullptr);
    for (auto* tower : situation->Towers())
        if (!tower->Unlocked() && !situation->ExitOpened()) {
            tower->Unlock();
            situation->NotifyTowerUnlocked(nullptr, tower);
        }
    ASSERT_TRUE(situation->ExitOpened());
    Battle::PickableBehaviour* treasure = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (treasure = Treasure()) != nullptr && treasure->Pickable(); }, 600)) << "no treasure";
    Platform::Core::Ref<Battle::PickableBehaviour> lying(treasure);

    MakeEveryoneABot();
    bool taken = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (auto& s : survivors) taken = taken || (s && s->HasTreasure());
            return taken;
        },
        60 * 20))
        << "no bot took the treasure";
    EXPECT_FALSE(lying) << "the treasure is gone from the stage";
    ASSERT_TRUE(StepUntil([&] { return situation->EscapedSurvivorCount() == static_cast<int>(survivors.size()); }, 60 * 20))
        << "the bots did not leave";
    EXPECT_TRUE(RunUntil([&] { return situation->CurrentState() == Battle::GameState::GameSet; }, 120));
    EXPECT_EQ(situation->BattleResult(), SharedModels::BattleResult::SurvivorPerfectWin);
    const auto missing = MissingAddresses();
    EXPECT_TRUE(missing.empty()) << missing.front();
}

INSTANTIATE_TEST_SUITE_P(
    ShippedStages, ShippedStageBotBattleTest,
    ::testing::Values(BotStageCase{"AbandonedVillage", "144b3d6a-734d-4a9e-9a1c-e61b43f298e6",
                                   "Assets/Orvik/Scenes/Stages/AbandonedVillage", "Tower3", {37, 0, 37},
                                   {"VillageExit", "VillageItemBox3", "VillageTower3"}},
                      BotStageCase{"OldSchool", "1b1e8b2c-ef50-4740-80c1-8f2707e1c70a", "Assets/Orvik/Scenes/Stages/OldSchool",
                                   "Tower5", {-32, 0, 32},
                                   {"SchoolExit", "Gate", "SchoolItemBox2", "SchoolTower5"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
