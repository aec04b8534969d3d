#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/network/match/OrvikGameLogicServer.h"
#include "tests/match/GameServerFixture.h"

namespace Orvik::Testing {

// Shipped item records of each kind, and a shipped mob and effect volume.
inline constexpr const char* ActionWeaponId = "d4926a50-9f76-4c68-84af-dd3c84e6fb13";
inline constexpr const char* ActionMedicalKitId = "a6e2306f-a4f8-4fef-a11e-d9ab90f47b55";
inline constexpr const char* ActionTreasureId = "a5b55fa3-8fe1-434b-b464-7b1ba2e0a7dd";
inline constexpr const char* ActionElixirId = "7f41442e-28c7-4bdb-baac-280e57f6d9c9";  // recovers 3
inline constexpr const char* ActionWandererId = "c2d1f19e-0489-48fe-8d40-17aa8f97dde6";
inline constexpr const char* ActionSmokeScreenId = "5a8f0f7e-7d1f-4d07-a38a-4330ee504403";  // lives 8 s

// A started game on the code-built stage: the killer (the host's player) and four survivors, with
// the rules module found among the server's modules and every warning and error kept.
class ActionStage : public GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        sink = Platform::Core::Debug::AddSink([this](const Platform::Core::LogEntry& entry) {
            if (entry.type != Platform::Core::LogType::Log) problems.push_back(entry.message);
        });
        BeforeGameStart();
        StartGame();
        logic = server->GetServerComponent<Network::OrvikGameLogicServer>().get();
        auto mains = gameServer->MainCharacters();
        ASSERT_EQ(mains.size(), 5u);
        // The killer by its role; the first two survivors in the server's order.
        std::vector<Battle::NetworkCharacter*> survivors;
        for (auto* character : mains) {
            if (character->CharacterBehaviour()->CharacterRole == MasterData::InGameCharacterRole::Killer)
                killer = character;
            else
                survivors.push_back(character);
        }
        ASSERT_NE(killer, nullptr);
        ASSERT_EQ(survivors.size(), 4u);
        survivor = survivors[0];
        ally = survivors[1];
        ASSERT_NE(logic, nullptr);
        ASSERT_NE(survivor->Inventory(), nullptr);
        problems.clear();
    }
    void TearDown() override {
        Platform::Core::Debug::RemoveSink(sink);
        GameServerFixture::TearDown();
    }
    // The shipped characters load what the client's do: weapons, item models, voice sets, skill
    // parts. A test that needs its own template at a shipped address registers it after this.
    void BeforeBoot() override {
        GameServerFixture::BeforeBoot();
        AddShippedBattleContent();
    }

    // The stage's last additions before the game starts on it.
    virtual void BeforeGameStart() {}

    double Now() const { return engine->clock().Now(); }
    Platform::Realtime::NetworkRunner* HostRunner() const { return peers[0].network->Runner(); }

    // The host's pickables still on the stage.
    std::vector<Battle::NetworkPickable*> HostPickables() const {
        std::vector<Battle::NetworkPickable*> found;
        for (auto* go : engine->AllGameObjects()) {
            auto* item = go->GetComponent<Battle::NetworkPickable>();
            if (item && !go->IsDestroyRequested() && item->Object() && item->Object()->Runner() == HostRunner())
                found.push_back(item);
        }
        return found;
    }
    // The host's pickables that were not there before.
    std::vector<Battle::NetworkPickable*> NewPickables(const std::vector<Battle::NetworkPickable*>& before) const {
        std::vector<Battle::NetworkPickable*> added;
        for (auto* item : HostPickables())
            if (std::find(before.begin(), before.end(), item) == before.end()) added.push_back(item);
        return added;
    }
    // An item laid at `at` by the host, loaded on every peer and past its preparation time.
    Battle::PickableBehaviour* Lay(const char* itemId, Platform::Math::Vector3 at, int useCount = 1, int maxUseCount = 1) {
        auto* item = Await(gameServer->SpawnItem(itemId, at, useCount, maxUseCount, false), 1200);
        if (!item) return nullptr;
        Platform::Core::Ref<Battle::NetworkPickable> held(item);
        const bool ready = RunUntil([&] { return !held || (held->IsInitialized() && held->Pickable()->Pickable()); }, 600);
        return ready && held ? held->Pickable() : nullptr;
    }
    // The same object's copy on another peer.
    template <class T>
    T* CopyOn(const MatchPeer& peer, const Platform::Realtime::NetworkBehaviour* hostSide) const {
        auto* object = peer.network->Runner()->FindObject(hostSide->Object()->Id());
        return object ? object->GetComponent<T>() : nullptr;
    }
    std::shared_ptr<const MasterData::WeaponMasterData> WeaponRecord() {
        MasterData::InGameItemMasterDataRepository repository;
        return std::dynamic_pointer_cast<const MasterData::WeaponMasterData>(Await(repository.Get(ActionWeaponId)));
    }
    // Empties the character's inventory and then gives it `count` weapons of `uses` out of `maxUses`.
    std::vector<std::string> Stock(Battle::NetworkCharacter* character, int count, int uses = 1, int maxUses = 1) {
        auto* inventory = character->Inventory();
        std::vector<std::string> old;
        for (const auto& item : inventory->InGameInventory().Items()) old.push_back(item->Id());
        for (const auto& id : old) inventory->Remove(id);
        std::vector<std::string> ids;
        auto record = WeaponRecord();
        for (int i = 0; i < count; ++i) {
            auto item = Battle::InGameItemFactory::CreateNewWeapon(record, uses, maxUses);
            ids.push_back(item->Id());
            inventory->Add(*item);
        }
        RunUntil([&] { return Held(character) == static_cast<std::size_t>(count); }, 300);
        return ids;
    }
    template <class T>
    static bool Gone(const Platform::Core::Ref<T>& held) {
        return !held || held->gameObject()->IsDestroyRequested();
    }
    static std::size_t Held(const Battle::NetworkCharacter* character) {
        return character->Inventory()->InGameInventory().Items().size();
    }
    static Battle::CharacterStateType StateOf(const Battle::NetworkCharacter* character) {
        return character->CharacterBehaviour()->StateMachine()->CurrentStateType();
    }

    Network::OrvikGameLogicServer* logic = nullptr;
    Battle::NetworkCharacter* killer = nullptr;
    Battle::NetworkCharacter* survivor = nullptr;
    Battle::NetworkCharacter* ally = nullptr;
    std::vector<std::string> problems;
    int sink = 0;
};

}  // namespace Orvik::Testing
