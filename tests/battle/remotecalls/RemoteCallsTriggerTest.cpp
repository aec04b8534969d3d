/*
 * Lets one client swing a melee weapon and checks that the swing is replayed once on the host and
 * on the other client, with that weapon's model in hand. SetUp builds all the killer needs:
 * templates in the registry, a catalog that ties the blade's guid to its address, and weapon
 * records on disk that name that guid. The test then gives each peer's copy a body, a running
 * command queue and a weapon, and records each trigger per peer. The client's own swing is the
 * reference that the replays are measured against.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/ICharacterCommandContext.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "src/battle/skill/WeaponTriggerParameter.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/battle/remotecalls/RemoteCallsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::NetworkCharacter;
using Platform::Core::GameObject;
using Platform::Math::Vector3;

constexpr const char* TriggerSwordsmanAddress = "Test/RemoteCalls/Swordsman.prefab";
constexpr const char* TriggerBladeAddress = "Test/RemoteCalls/Blade.prefab";
// Joins the two halves of the test data: the catalog lists the blade under this guid, and both
// weapon records point to it.
constexpr const char* TriggerBladeGuid = "0000000000000000000000000000b1ad";

// A killer with a composition, and two melee weapon records (a sword and an axe) sharing one blade
// model, in master data of the test's own.
class RemoteCallsTriggerTest : public RemoteCallsFixture {
protected:
    // The order matters: templates and catalog come before Configure, and the record files are
    // written before the master data source is pointed at their folder.
    void SetUp() override {
        RemoteCallsFixture::SetUp();
        Platform::Assets::TemplateRegistry::Register(TriggerBladeAddress, [] {
            auto root = GameObject::CreateTemplate("Blade");
            auto* blade = root->AddComponent<Battle::MeleeWeapon>();
            // More than one motion, because the test swings twice and expects the second swing to
            // be one step further along the chain.
            blade->motions.resize(3);
            for (auto& motion : blade->motions) {
                motion.interval = 0.2f;
                motion.chainPeriod = 2.0f;
            }
            return root;
        });
        Platform::Assets::TemplateRegistry::Register(TriggerSwordsmanAddress, [] {
            auto root = GameObject::CreateTemplate("Swordsman");
            root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(TriggerSwordsmanAddress);
            auto* behaviour = root->AddComponent<Battle::CharacterBehaviour>();
            behaviour->CharacterRole = Battle::InGameCharacterRole::Killer;
            // The references a prefab would carry are set by hand here: the behaviour's
            // composition, and below it the probe's behaviour.
            behaviour->composition = root->AddComponent<Battle::CharacterComposition>();
            root->AddComponent<Battle::CharacterInGameVoiceController>();
            root->AddComponent<RemoteCallsProbe>()->characterBehaviour = behaviour;
            // The body sits on a child object, which is why the test looks it up with
            // GetComponentInChildren before handing it to the composition.
            GameObject::Create("Body", root->transform())->AddComponent<Battle::KillerCharacterBody>();
            return root;
        });
        nlohmann::json catalog = {
            {"catalogId", "TriggerTest"},
            {"assets", {{{"address", TriggerBladeAddress}, {"guid", TriggerBladeGuid}, {"type", "GameObject"}}}}};
        // The temporary stream is destroyed at the end of this statement, which closes the file,
        // so the catalog is fully written when Configure is called.
        std::ofstream(std::filesystem::path(assets.path()) / "AddressableCatalog.json") << catalog.dump(2);
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = assets.path();
        Platform::Assets::Addressables::Configure(settings);

        // Parallel arrays: the entry at one position of keys belongs to the same position of
        // values, so "Sword" pairs with "MasterData/Test/Sword.asset". Both must be appended to
        // together.
        nlohmann::json keys = nlohmann::json::array(), values = nlohmann::json::array();
        for (const char* id : {"Sword", "Axe"}) {
            const std::string address = std::string("MasterData/Test/") + id + ".asset";
            // Both records name the same blade, so a sword and an axe look alike as models and
            // only the master id tells which one is held.
            Write(address, {{"$type", "WeaponMasterData"}, {"id", id}, {"displayName", id}, {"weaponTemplateAsset", TriggerBladeGuid}});
            keys.push_back(id);
            values.push_back(address);
        }
        Write(std::string(MasterData::InGameItemMasterDataRepository::IndexPath),
              {{"$type", "InGameItemMasterDataRepositoryIndex"}, {"map", {{"keys", keys}, {"values", values}}}});
        MasterData::MasterDataAssetSource::UseFilesUnder(records.path());
    }
    void TearDown() override {
        // The peers and their characters go first, while the templates, catalog and records they
        // were built from are still in place. The base class tears down last.
        peers.clear();
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        Platform::Assets::Addressables::Configure({});
        Platform::Assets::TemplateRegistry::Unregister(TriggerSwordsmanAddress);
        Platform::Assets::TemplateRegistry::Unregister(TriggerBladeAddress);
        RemoteCallsFixture::TearDown();
    }

    // Addresses are relative to the records folder and may contain subfolders, so the parent
    // folders are created first.
    void Write(const std::string& address, const nlohmann::json& value) {
        const auto file = std::filesystem::path(records.path()) / address;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << value.dump();
    }
    // Builds a new item at each call, so the host's inventory and each peer's hand hold separate
    // objects even for the same id. The id must belong to a weapon record, as the cast gives null
    // for another kind.
    std::shared_ptr<Battle::InGameWeaponItem> Item(const std::string& id) {
        MasterData::InGameItemMasterDataRepository repository;
        auto record = std::dynamic_pointer_cast<const MasterData::WeaponMasterData>(Await(repository.Get(id)));
        return Battle::InGameItemFactory::CreateNewWeapon(record, 1, 1);
    }
    // Holds `id` on that copy, as its current weapon and as its model.
    void Hold(Battle::CharacterBehaviour* character, const std::string& id) {
        auto item = Item(id);
        // The same item serves as current weapon and as model source, and the wait means the model
        // is loaded when this returns. The test relies on that when it reads the held id straight
        // afterwards.
        character->SetCurrentWeapon(*item);
        Await(character->Composition()->LoadWeapon(item));
    }
    static std::string HeldMasterId(const Battle::CharacterBehaviour* character) {
        // A missing weapon, or one with no item attached, gives an empty string, so a comparison
        // fails instead of following a null pointer.
        auto* weapon = character->Weapon();
        return weapon && weapon->AttachedWeaponItem() ? weapon->AttachedWeaponItem()->MasterId() : std::string();
    }

    TempDir assets;
    TempDir records;
    // The host's list of what the killer carries: a trigger is relayed only for a weapon in it.
    Battle::InGameInventory hostInventory;
};

// Client 1 drives the killer and swings its sword; the host holds an axe and client 2 the sword.
TEST_F(RemoteCallsTriggerTest, AMeleeSwingOnItsClientReplaysOnTheOthersAfterLoadingThatWeapon) {
    auto* killer = Spawn(TriggerSwordsmanAddress, PlayerOf(1));
    // Indexed by peer. The host starts with another weapon and must load the sword; client 2
    // already has it and must not load it again.
    const std::array<const char*, 3> held{"Axe", "Sword", "Sword"};
    std::array<Battle::CharacterBehaviour*, 3> copies{};
    std::array<std::vector<Battle::WeaponTriggerParameter>, 3> triggers;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
    std::array<std::vector<std::string>, 3> replays;
    for (int peer = 0; peer < 3; ++peer) {
        copies[peer] = BehaviourAt(peer, killer);
        ASSERT_NE(copies[peer], nullptr);
        copies[peer]->Composition()->SetBody(copies[peer]->GetComponentInChildren<Battle::KillerCharacterBody>());
        // As an initialised character's: commands run only once the queue has started.
        copies[peer]->StartCommandQueue().Forget();
        Hold(copies[peer], held[peer]);
        ASSERT_EQ(HeldMasterId(copies[peer]), held[peer]);
        // The peer number is captured by value because the loop variable changes, while the lists
        // are captured by reference and are declared before the subscriptions, so they are
        // destroyed after them.
        subscriptions.push_back(copies[peer]->Composition()->OnTrigger().Subscribe(
            [&triggers, peer](const Battle::WeaponTriggerParameter& p) { triggers[peer].push_back(p); }));
    }
    hostInventory.Add(Item("Sword"));
    copies[0]->Inventory = &hostInventory;
    // Remembered to show later, by comparing pointers, that client 2's model was not replaced.
    auto* modelOnClient2 = copies[2]->Weapon();
    // Moves only the driving client's copy, away from the world's origin, before the swing whose
    // position is compared on the other peers.
    copies[1]->transform()->SetPosition({4, 0, 3});
    RunFrames(2);

    copies[1]->TriggerWeapon(true);
    ASSERT_TRUE(RunUntil([&] { return triggers[0].size() == 1 && triggers[2].size() == 1; }));
    // A few frames more, so that a second replay or an echo to the swinging client would show up
    // in the counts below.
    RunFrames(6);

    ASSERT_EQ(triggers[1].size(), 1u) << "the origin swings once and does not replay its own swing";
    // The cast holds because the swordsman template adds a RemoteCallsProbe as its network
    // character.
    const auto& relayed = static_cast<RemoteCallsProbe*>(At(2, killer))->relayed;
    EXPECT_NE(std::find(relayed.begin(), relayed.end(), "RPC_S2C_WeaponTriggered"), relayed.end()) << "relayed by the host";
    const auto swing = triggers[1].front();
    EXPECT_TRUE(swing.OverrideMotion);
    for (int peer : {0, 2}) {
        SCOPED_TRACE(peer);
        ASSERT_EQ(triggers[peer].size(), 1u);
        const auto& replay = triggers[peer].front();
        EXPECT_TRUE(replay.OverrideMotion);
        EXPECT_EQ(replay.AnimationType, Battle::WeaponAnimationType::Melee);
        EXPECT_LT((replay.Position - swing.Position).magnitude(), 0.001f);
        // Relayed as a unit direction; a swing without one goes the way the host has the killer face.
        const Vector3 sent = swing.Forward.magnitude() > 0.001f ? swing.Forward.normalized() : copies[0]->transform()->forward();
        EXPECT_LT((replay.Forward - sent).magnitude(), 0.001f);
        EXPECT_EQ(replay.ChainIndex, swing.ChainIndex);
        // For the host this means a change from "Axe" to "Sword"; for client 2 the id was already
        // right.
        EXPECT_EQ(HeldMasterId(copies[peer]), "Sword") << "the swung weapon is the model held";
        EXPECT_TRUE(copies[peer]->Weapon()->IsAttacking());
    }
    EXPECT_EQ(copies[2]->Weapon(), modelOnClient2) << "a peer already holding the weapon keeps its model";
    // Model and current weapon part ways on the host: the model is now the sword, while the id
    // read here stays the axe.
    EXPECT_EQ(static_cast<const Battle::ICharacterCommandContext&>(*copies[0]).CurrentWeaponId(), "Axe") << "the current weapon follows only the item change";

    // The next swing carries the next step of the chain.
    RunFrames(60);
    // The trigger is released for two frames before it is pressed again, so the second press is a
    // new one.
    copies[1]->TriggerWeapon(false);
    RunFrames(2);
    copies[1]->TriggerWeapon(true);
    ASSERT_TRUE(RunUntil([&] { return triggers[0].size() == 2 && triggers[2].size() == 2; }));
    ASSERT_EQ(triggers[1].size(), 2u);
    // Compared with the first swing rather than a fixed number: a first index of 0 would require 1
    // here and on both replaying peers.
    EXPECT_EQ(triggers[1].back().ChainIndex, swing.ChainIndex + 1);
    for (int peer : {0, 2}) EXPECT_EQ(triggers[peer].back().ChainIndex, swing.ChainIndex + 1);
}

}  // namespace
}  // namespace Orvik::Testing
