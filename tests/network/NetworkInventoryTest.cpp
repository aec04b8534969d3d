#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/network/OrvikNetwork.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

constexpr const char* InventoryTestAddress = "Test/InventoryTestInventory.prefab";
// In-game items of the shipped master data.
constexpr const char* InventoryTestGun = "7d60795d-4b08-477c-92f4-a7977c5663ab";
constexpr const char* InventoryTestKit = "a6e2306f-a4f8-4fef-a11e-d9ab90f47b55";
constexpr const char* InventoryTestElixir = "7f41442e-28c7-4bdb-baac-280e57f6d9c9";
constexpr const char* InventoryTestTreasure = "a5b55fa3-8fe1-434b-b464-7b1ba2e0a7dd";

std::shared_ptr<Platform::Core::GameObject> InventoryTestTemplate() {
    auto root = Platform::Core::GameObject::CreateTemplate("InventoryTestInventory");
    root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(InventoryTestAddress);
    root->AddComponent<Battle::NetworkInventory>();
    return root;
}

// A host and one client sharing one inventory object.
class NetworkInventoryTest : public NetworkFixture {
protected:
    void SetUp() override {
        Platform::Assets::TemplateRegistry::Register(InventoryTestAddress, InventoryTestTemplate);
        NetworkFixture::SetUp();
        peers = StartRoom("room-inventory", 1);
        auto original = Platform::Assets::TemplateRegistry::Find(InventoryTestAddress)();
        auto* object = peers[0].network->Runner()->Spawn(original.get(), {}, {});
        host = object->GetComponent<Battle::NetworkInventory>();
        ASSERT_TRUE(RunUntil([&] {
            auto* found = peers[1].network->Runner()->FindObject(object->Id());
            client = found ? found->GetComponent<Battle::NetworkInventory>() : nullptr;
            return client != nullptr;
        }));
    }
    void TearDown() override {
        NetworkFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(InventoryTestAddress);
    }

    std::shared_ptr<const MasterData::AbstractInGameItemMasterData> Record(const char* id) {
        MasterData::InGameItemMasterDataRepository repository;
        return Await(repository.Get(id));
    }
    static std::vector<std::string> Ids(const Battle::NetworkInventory* inventory) {
        std::vector<std::string> ids;
        for (const auto& item : inventory->inventory.Items()) ids.push_back(item->Id());
        return ids;
    }

    std::vector<MatchPeer> peers;
    Battle::NetworkInventory* host = nullptr;
    Battle::NetworkInventory* client = nullptr;
};

// A weapon record makes a weapon, a medical-kit record a kit, on every peer under one id; any other
// record is refused on the host before anything is announced.
TEST_F(NetworkInventoryTest, NewItemsOfEachKindReachEveryPeerAndOtherRecordsAreRefused) {
    host->AddNewItem(Record(InventoryTestGun), 2, 3);
    host->AddNewItem(Record(InventoryTestKit), 1, 1);
    for (const char* refused : {InventoryTestElixir, InventoryTestTreasure}) {
        SCOPED_TRACE(refused);
        EXPECT_THROW(host->AddNewItem(Record(refused), 1, 1), std::invalid_argument);
    }
    EXPECT_THROW(host->AddNewItem(nullptr, 1, 1), std::invalid_argument);

    for (auto* inventory : {host, client}) {
        SCOPED_TRACE(inventory == host ? "host" : "client");
        ASSERT_TRUE(RunUntil([&] { return inventory->inventory.Count() == 2; }));
        RunFrames(3);
        ASSERT_EQ(inventory->inventory.Count(), 2);
        const auto& items = inventory->inventory.Items();
        auto gun = std::dynamic_pointer_cast<Battle::InGameWeaponItem>(items[0]);
        auto kit = std::dynamic_pointer_cast<Battle::InGameMedicalKitItem>(items[1]);
        ASSERT_TRUE(gun && kit);
        EXPECT_EQ(gun->MasterId(), InventoryTestGun);
        EXPECT_EQ(std::make_pair(gun->BulletCount(), gun->MaxUseCount()), std::make_pair(2, 3));
        EXPECT_EQ(kit->MasterId(), InventoryTestKit);
        EXPECT_EQ(kit->UseCount(), 1);
    }
    EXPECT_EQ(Ids(client), Ids(host));
}

// A removal names the item by the id every peer shares.
TEST_F(NetworkInventoryTest, ARemovedItemLeavesEveryPeer) {
    host->AddNewItem(Record(InventoryTestGun), 3, 3);
    host->AddNewItem(Record(InventoryTestKit), 1, 1);
    ASSERT_TRUE(RunUntil([&] { return client->inventory.Count() == 2 && host->inventory.Count() == 2; }));
    const auto kept = Ids(host)[1];
    host->Remove(Ids(host)[0]);
    ASSERT_TRUE(RunUntil([&] { return client->inventory.Count() == 1; }));
    EXPECT_EQ(Ids(client), std::vector<std::string>{kept});
    EXPECT_EQ(Ids(host), std::vector<std::string>{kept});
}

}  // namespace
}  // namespace Orvik::Testing
