#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/NetworkLockDevice.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Math::Vector3;
using Platform::Realtime::NetworkObject;

constexpr const char* BattleWorkTowerAddress = "Test/BattleWork/Tower.prefab";

// The survivors' work at a tower and on each other, across the host and the four clients.
class BattleWorkTest : public BattleScriptFixture {
protected:
    void SetUp() override {
        // A small tower with one terminal: a 4 × 4 area and two seats on either side of it.
        Platform::Assets::TemplateRegistry::Register(BattleWorkTowerAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("BattleWorkTower");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(BattleWorkTowerAddress);
            auto* device = root->AddComponent<Battle::LockDeviceBehaviour>();
            device->maxProgress = 1.0f;
            root->AddComponent<Battle::NetworkLockDevice>()->lockDevice = device;
            auto* terminalObject = Platform::Core::GameObject::Create("Terminal", root->transform());
            auto* terminal = terminalObject->AddComponent<Battle::LockDeviceTerminal>();
            terminal->lockDeviceBehaviour = device;
            auto* area = terminalObject->AddComponent<Platform::Physics::BoxCollider>();
            area->SetSize(Vector3(4, 4, 4));
            area->SetIsTrigger(true);
            terminal->interactableArea = area;
            for (int i = 0; i < 2; ++i) {
                auto* seat = Platform::Core::GameObject::Create("Seat" + std::to_string(i), terminalObject->transform());
                seat->transform()->SetPosition(Vector3(0, 0, i == 0 ? -1.0f : 1.0f));
                terminal->seats.push_back(seat->transform());
            }
            return root;
        });
        BattleScriptFixture::SetUp();
    }
    void TearDown() override {
        BattleScriptFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(BattleWorkTowerAddress);
    }

    // The tower spawned by the host at `at`, once on every peer.
    NetworkObject* BattleWorkTower(Vector3 at) {
        auto original = Platform::Assets::TemplateRegistry::Find(BattleWorkTowerAddress)();
        auto* object = HostRunner()->Spawn(original->GetComponent<NetworkObject>(), at, Platform::Math::Quaternion::identity());
        if (!object) return nullptr;
        const auto id = object->Id();
        const bool everywhere = RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(),
                                   [&](const MatchPeer& peer) { return peer.network->Runner()->FindObject(id); });
            },
            600);
        return everywhere ? object : nullptr;
    }
    template <class T>
    T* BattleWorkOn(const MatchPeer& peer, const NetworkObject* object) const {
        auto* copy = peer.network->Runner()->FindObject(object->Id());
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    // Every state the character goes through on each peer from now on.
    std::vector<std::shared_ptr<std::vector<CharacterStateType>>> BattleWorkStates(const NetworkCharacter* character) {
        std::vector<std::shared_ptr<std::vector<CharacterStateType>>> seen;
        for (const auto& peer : peers) {
            auto states = std::make_shared<std::vector<CharacterStateType>>();
            if (auto* copy = CopyOn<NetworkCharacter>(peer, character))
                subscriptions.Add(copy->CharacterBehaviour()->StateMachine()->OnStateChanged().Subscribe(
                    [states](CharacterStateType state) { states->push_back(state); }));
            seen.push_back(states);
        }
        return seen;
    }
    // Whether `states` holds `order` in that order, other states between them allowed.
    static bool BattleWorkInOrder(const std::vector<CharacterStateType>& states, const std::vector<CharacterStateType>& order) {
        auto at = states.begin();
        for (auto wanted : order) {
            at = std::find(at, states.end(), wanted);
            if (at == states.end()) return false;
            ++at;
        }
        return true;
    }
    static std::string BattleWorkNames(const std::vector<CharacterStateType>& states) {
        std::string names;
        for (auto state : states) names += std::to_string(static_cast<int>(state)) + " ";
        return names;
    }
    bool BattleWorkEverywhere(const NetworkCharacter* character, CharacterStateType state, int frames) {
        return RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(), [&](const MatchPeer& peer) {
                    auto* copy = CopyOn<NetworkCharacter>(peer, character);
                    return copy && StateOf(copy) == state;
                });
            },
            frames);
    }
    // The stage has no view for the sensors to find a character by: each peer's copy of `worker`
    // is kept facing its copy of `target` by hand.
    void BattleWorkFacing(const NetworkCharacter* worker, const NetworkCharacter* target) {
        for (const auto& peer : peers) {
            auto* workerCopy = CopyOn<NetworkCharacter>(peer, worker);
            auto* targetCopy = CopyOn<NetworkCharacter>(peer, target);
            if (workerCopy && targetCopy)
                workerCopy->CharacterBehaviour()->Sensor()->SetContextualActionTarget(targetCopy->CharacterBehaviour());
        }
    }
};

// A survivor's contextual action at a terminal: it walks to a seat, unlocks on every peer, the
// host's unlock task opens the tower everywhere and the survivor stands up again.
TEST_F(BattleWorkTest, ASurvivorUnlocksATowerFromItsTerminal) {
    auto* behaviour = survivor->CharacterBehaviour();
    auto* tower = BattleWorkTower(PositionOf(survivor) + Vector3(0, 0, 1));
    ASSERT_NE(tower, nullptr);
    auto* terminal = tower->gameObject()->GetComponentInChildren<Battle::LockDeviceTerminal>();
    ASSERT_NE(terminal, nullptr);
    auto states = BattleWorkStates(survivor);

    behaviour->Sensor()->SetContextualActionTarget(terminal);
    survivor->ContextualAction();
    EXPECT_EQ(StateOf(survivor), CharacterStateType::ApproachTerminal);

    auto* device = tower->gameObject()->GetComponent<Battle::LockDeviceBehaviour>();
    ASSERT_TRUE(RunUntil([&] { return device->Unlocked(); }, 1200)) << "progress " << device->Progress() << " states " << BattleWorkNames(*states[0]) << " / " << BattleWorkNames(*states[1]);
    for (const auto& peer : peers) {
        SCOPED_TRACE(peer.Id());
        auto* copy = BattleWorkOn<Battle::LockDeviceBehaviour>(peer, tower);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(RunUntil([&] { return copy->Unlocked(); }, 300));
    }
    EXPECT_TRUE(BattleWorkEverywhere(survivor, CharacterStateType::Default, 300));
    for (std::size_t i = 0; i < peers.size(); ++i) {
        SCOPED_TRACE(peers[i].Id());
        EXPECT_TRUE(BattleWorkInOrder(*states[i], {CharacterStateType::ApproachTerminal, CharacterStateType::Unlocking,
                                                   CharacterStateType::Default}));
    }
    const auto unexpected = BattleProblems();
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

// A standing ally healed with a kit of one use: the ally recovers the kit's amount and the kit
// leaves the healer's inventory on every peer. The healer is the last client's survivor, the one
// whose client steers it here; it spawns on the first survivor's point, beside the one it heals.
TEST_F(BattleWorkTest, AOneUseKitHealsAStandingAllyAndLeavesEveryPeer) {
    std::shared_ptr<const MasterData::MedicalKitMasterData> kit;
    {
        MasterData::InGameItemMasterDataRepository repository;
        kit = std::dynamic_pointer_cast<const MasterData::MedicalKitMasterData>(Await(repository.Get(ActionMedicalKitId)));
    }
    ASSERT_TRUE(kit);
    auto* healer = gameServer->MainCharacters()[4];
    Stock(healer, 0);
    healer->Inventory()->AddNewItem(kit, 1, 1);
    std::vector<NetworkCharacter*> copies;
    for (const auto& peer : peers) copies.push_back(CopyOn<NetworkCharacter>(peer, healer));
    ASSERT_TRUE(std::all_of(copies.begin(), copies.end(), [](auto* copy) { return copy != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return std::all_of(copies.begin(), copies.end(), [](auto* copy) { return Held(copy) == 1u; }); }, 300));
    auto* behaviour = healer->CharacterBehaviour();
    behaviour->SetCurrentItemId(healer->Inventory()->InGameInventory().Items()[0]->Id());

    auto* healed = survivor->CharacterBehaviour();
    ASSERT_LT((PositionOf(healer) - PositionOf(survivor)).magnitude(), 1.0f);
    healed->TakeActualDamage(1);
    const auto hpBefore = healed->ActualHp();
    ASSERT_FALSE(healed->IsDeadOrDying());
    RunFrames(30);

    auto healStates = BattleWorkStates(healer);
    BattleWorkFacing(healer, survivor);
    healer->ContextualAction();
    EXPECT_EQ(StateOf(healer), CharacterStateType::Healing);
    ASSERT_TRUE(RunUntil([&] {
        BattleWorkFacing(healer, survivor);
        return healed->ActualHp() > hpBefore;
    }, 1200)) << BattleWorkNames(*healStates[0]) << " hp " << hpBefore << "/" << healed->MaxHp();
    EXPECT_EQ(healed->ActualHp(), std::min(healed->MaxHp(), hpBefore + kit->RecoveryAmount()));
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(peers[i].Id());
        EXPECT_TRUE(RunUntil([&] { return Held(copies[i]) == 0u; }, 300)) << "the used-up kit stays";
    }
    const auto unexpected = BattleProblems();
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

}  // namespace
}  // namespace Orvik::Testing
