/*
 * Plays one spawned inventory object between a host and one client in the same engine and checks
 * that items, removals and use counts agree on both copies. The host spawns the object from a
 * registered template and the client finds its replica by network id. Tests change one copy or
 * call its RPC members directly, then run frames until the result shows on the other, with some
 * extra frames where nothing more may happen. The count tests build on this by giving the client
 * input authority and recording the replicated counts of each peer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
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

// One string serves the registration, the lookup and the address stamped on the template's
// NetworkObject, so the three cannot drift apart.
constexpr const char* InventoryTestAddress = "Test/InventoryTestInventory.prefab";
// In-game items of the shipped master data.
constexpr const char* InventoryTestGun = "7d60795d-4b08-477c-92f4-a7977c5663ab";
// Also stands for an item the host does not hold in the forged-count cases, where only the gun has
// been added.
constexpr const char* InventoryTestKit = "a6e2306f-a4f8-4fef-a11e-d9ab90f47b55";
constexpr const char* InventoryTestElixir = "7f41442e-28c7-4bdb-baac-280e57f6d9c9";
constexpr const char* InventoryTestTreasure = "a5b55fa3-8fe1-434b-b464-7b1ba2e0a7dd";

// The registry is given this function, not an object: each call builds a fresh template.
std::shared_ptr<Platform::Core::GameObject> InventoryTestTemplate() {
    auto root = Platform::Core::GameObject::CreateTemplate("InventoryTestInventory");
    root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(InventoryTestAddress);
    root->AddComponent<Battle::NetworkInventory>();
    return root;
}

// A host and one client sharing one inventory object.
class NetworkInventoryTest : public NetworkFixture {
protected:
    // The address is registered before the base SetUp boots the application and before any peer
    // connects, so it can be resolved by the time the host spawns the object.
    void SetUp() override {
        Platform::Assets::TemplateRegistry::Register(InventoryTestAddress, InventoryTestTemplate);
        NetworkFixture::SetUp();
        peers = StartRoom("room-inventory", 1);
        // Find returns the factory and the second pair of parentheses calls it. The local pointer
        // keeps the template alive through Spawn and the wait below.
        auto original = Platform::Assets::TemplateRegistry::Find(InventoryTestAddress)();
        auto* object = peers[0].network->Runner()->Spawn(original.get(), {}, {});
        host = object->GetComponent<Battle::NetworkInventory>();
        // The replica reaches the client some frames after the spawn, so the lookup may find
        // nothing at first. The predicate sets `client` itself; if it never succeeds, the fatal
        // assertion keeps the test body from running with a null pointer.
        ASSERT_TRUE(RunUntil([&] {
            auto* found = peers[1].network->Runner()->FindObject(object->Id());
            client = found ? found->GetComponent<Battle::NetworkInventory>() : nullptr;
            return client != nullptr;
        }));
    }
    // Reverse of SetUp: the network goes down first, and only then is the address taken out of the
    // registry.
    void TearDown() override {
        NetworkFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(InventoryTestAddress);
    }

    std::shared_ptr<const MasterData::AbstractInGameItemMasterData> Record(const char* id) {
        MasterData::InGameItemMasterDataRepository repository;
        return Await(repository.Get(id));
    }
    // Ids in the inventory's own order, so comparing two results checks the order of the items as
    // well as which ones are there.
    static std::vector<std::string> Ids(const Battle::NetworkInventory* inventory) {
        std::vector<std::string> ids;
        for (const auto& item : inventory->inventory.Items()) ids.push_back(item->Id());
        return ids;
    }

    std::vector<MatchPeer> peers;
    // Neither pointer owns its component: they point into the spawned object and its replica, and
    // must not be used once the base TearDown has run.
    Battle::NetworkInventory* host = nullptr;
    Battle::NetworkInventory* client = nullptr;
};

// A weapon record makes a weapon, a medical-kit record a kit, on every peer under one id; any other
// record is refused on the host before anything is announced.
TEST_F(NetworkInventoryTest, NewItemsOfEachKindReachEveryPeerAndOtherRecordsAreRefused) {
    // Two different counts, so that a swap would show: 2 must come back as the bullet count and 3
    // as the maximum.
    host->AddNewItem(Record(InventoryTestGun), 2, 3);
    host->AddNewItem(Record(InventoryTestKit), 1, 1);
    for (const char* refused : {InventoryTestElixir, InventoryTestTreasure}) {
        SCOPED_TRACE(refused);
        EXPECT_THROW(host->AddNewItem(Record(refused), 1, 1), std::invalid_argument);
    }
    EXPECT_THROW(host->AddNewItem(nullptr, 1, 1), std::invalid_argument);

    for (auto* inventory : {host, client}) {
        SCOPED_TRACE(inventory == host ? "host" : "client");
        // Each peer is waited for separately, since the items do not have to appear on both in the
        // same frame.
        ASSERT_TRUE(RunUntil([&] { return inventory->inventory.Count() == 2; }));
        // Three more frames give a wrongly announced third item time to turn up; the count is then
        // checked again before the list is indexed.
        RunFrames(3);
        ASSERT_EQ(inventory->inventory.Count(), 2);
        const auto& items = inventory->inventory.Items();
        auto gun = std::dynamic_pointer_cast<Battle::InGameWeaponItem>(items[0]);
        auto kit = std::dynamic_pointer_cast<Battle::InGameMedicalKitItem>(items[1]);
        // A cast yields null when the item is of another kind, so both are checked before they are
        // used.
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
    // The host is waited for too: its own copy fills only once the added items have loaded their
    // records.
    ASSERT_TRUE(RunUntil([&] { return client->inventory.Count() == 2 && host->inventory.Count() == 2; }));
    // Copied before the removal, because afterwards the kit moves from index 1 to index 0.
    const auto kept = Ids(host)[1];
    host->Remove(Ids(host)[0]);
    ASSERT_TRUE(RunUntil([&] { return client->inventory.Count() == 1; }));
    EXPECT_EQ(Ids(client), std::vector<std::string>{kept});
    EXPECT_EQ(Ids(host), std::vector<std::string>{kept});
}

// The announcement carries two GUIDs and two counts after the 8-byte header.
TEST_F(NetworkInventoryTest, AnAddItemMessageIs48Bytes) {
    // 8 bytes of header, two GUIDs of 16 bytes and two counts of 4 bytes: 8 + 32 + 8 = 48.
    EXPECT_EQ(host->RPC_S2C_AddItem.MessageSize(Guid::Parse(InventoryTestGun), Guid::Parse(InventoryTestGun), 3, 3), 48u);
}

// A peer is counted as the transport names it, once: a notice naming another player does not
// count that player's copy as spawned.
TEST_F(NetworkInventoryTest, SpawnNoticesCountTheirSenderOnce) {
    std::vector<Platform::Realtime::PlayerRef> spawned;
    auto subscription = host->OnSpawned().Subscribe([&](Platform::Realtime::PlayerRef p) { spawned.push_back(p); });
    // Both genuine notices have to be in before the false ones are sent, or the final count of two
    // could not tell them apart.
    ASSERT_TRUE(RunUntil([&] { return spawned.size() == 2; }));
    const Platform::Realtime::PlayerRef stranger = Platform::Realtime::PlayerRef::FromIndex(9);
    // Both calls come from the client: one names an index that no peer of this room has, the other
    // names the host.
    client->RPC_C2S_NotifySpawned(stranger);
    client->RPC_C2S_NotifySpawned(peers[0].Ref());
    RunFrames(10);
    EXPECT_EQ(std::set<Platform::Realtime::PlayerRef>(spawned.begin(), spawned.end()),
              (std::set<Platform::Realtime::PlayerRef>{peers[0].Ref(), peers[1].Ref()}));
    // The set above would hide a peer counted twice; the size of the list does not.
    EXPECT_EQ(spawned.size(), 2u);
    subscription->Dispose();
}

// Removals and counts that arrive while an added item still loads its record are carried out after
// it, so a removed item does not turn up later and a count is not lost.
TEST_F(NetworkInventoryTest, MessagesRunInArrivalOrderWhileAnItemLoads) {
    // Ids chosen here, so that a removal or a count can name an item before it exists in either
    // inventory. AddNewItem takes no id from its caller.
    const auto removed = Guid::Parse("0d000000-0000-4000-8000-00000000000a");
    const auto kept = Guid::Parse("0d000000-0000-4000-8000-00000000000b");
    const auto gun = Guid::Parse(InventoryTestGun);
    // The four messages go out with no frame run between them, so the later ones are already
    // waiting while the first item loads.
    host->RPC_S2C_AddItem(removed, gun, 3, 3);
    host->RPC_S2C_RemoveItem(removed);
    host->RPC_S2C_AddItem(kept, gun, 3, 3);
    host->RPC_S2C_ItemUseCountChange(peers[0].Ref(), kept, 1);
    for (auto* inventory : {host, client}) {
        SCOPED_TRACE(inventory == host ? "host" : "client");
        ASSERT_TRUE(RunUntil([&] { return inventory->inventory.Count() == 1; }));
        // A count of one could also be reached with the first item alone, before its removal runs.
        // The extra frames let the remaining messages finish before the ids are compared.
        RunFrames(10);
        EXPECT_EQ(Ids(inventory), std::vector<std::string>{kept.ToString()});
    }
    // The host named itself, so only the client takes the count.
    EXPECT_EQ(client->inventory.Find(kept.ToString())->UseCount(), 1);
    EXPECT_EQ(host->inventory.Find(kept.ToString())->UseCount(), 3);
}

// The client controls the character holding the inventory: its own lower counts reach the host and
// are not echoed back; a higher count, an unknown item or a sender without control are refused.
class NetworkInventoryCountTest : public NetworkInventoryTest {
protected:
    // The inventory object serves as its own holder, and input authority over it goes to the
    // client. Subscribing waits until both copies have the item, since Find must return it and the
    // lists have to start empty.
    void SetUp() override {
        NetworkInventoryTest::SetUp();
        host->SetHolder(host->Object());
        peers[0].network->Runner()->SetInputAuthority(*host->Object(), peers[1].Ref());
        host->AddNewItem(Record(InventoryTestGun), 5, 5);
        ASSERT_TRUE(RunUntil([&] { return client->inventory.Count() == 1 && host->inventory.Count() == 1; }));
        id = Ids(host)[0];
        for (auto* inventory : {host, client})
            subscriptions.push_back(inventory->inventory.Find(id)->OnUseCountReplicated().Subscribe(
                [this, inventory](int v) { (inventory == host ? hostReplicas : clientReplicas).push_back(v); }));
    }
    // The callbacks write into members of this fixture, so they are disposed before the peers and
    // their items go down.
    void TearDown() override {
        for (auto& s : subscriptions) s->Dispose();
        NetworkInventoryTest::TearDown();
    }
    // Looks the item up afresh on each call. It must still be in the inventory; an item that is
    // not a weapon makes the reference cast throw.
    Battle::InGameWeaponItem& On(Battle::NetworkInventory* inventory) {
        return dynamic_cast<Battle::InGameWeaponItem&>(*inventory->inventory.Find(id));
    }

    std::string id;
    std::vector<int> hostReplicas, clientReplicas;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
};

TEST_F(NetworkInventoryCountTest, TheControllersShotReachesTheHostAndIsNotEchoed) {
    On(client).Consume();
    ASSERT_TRUE(RunUntil([&] { return On(host).UseCount() == 4; }));
    // Time for an echo to come back to the client, which would show as an entry in
    // `clientReplicas`.
    RunFrames(10);
    EXPECT_EQ(hostReplicas, std::vector<int>{4});
    EXPECT_TRUE(clientReplicas.empty());
    EXPECT_EQ(On(client).UseCount(), 4);
}

TEST_F(NetworkInventoryCountTest, TheHostsOwnChangeReachesTheClientOnly) {
    // The count goes from 5 to 4 and back to 5. The client must hear both steps in that order, not
    // just the final value, which equals the one it started with.
    On(host).Consume();
    On(host).Reload();
    ASSERT_TRUE(RunUntil([&] { return clientReplicas.size() == 2; }));
    EXPECT_EQ(clientReplicas, (std::vector<int>{4, 5}));
    EXPECT_TRUE(hostReplicas.empty());
}

TEST_F(NetworkInventoryCountTest, ForgedCountsAreRefused) {
    struct Case {
        const char* name;
        std::function<void()> send;
    };
    // Calls the RPC itself, past the weapon's own counting, so the named sender, the item and the
    // count can each be made up.
    const auto sent = [this](Platform::Realtime::PlayerRef as, const std::string& itemId, int count) {
        client->RPC_C2S_NotifyItemUseCountChange(as, Guid::Parse(itemId), count);
    };
    // The order matters: the last case takes input authority from the client and does not give it
    // back, so a case placed after it would be refused for that reason alone.
    const Case cases[] = {
        {"more than the host has", [&] { sent(peers[1].Ref(), id, 6); }},
        {"below zero", [&] { sent(peers[1].Ref(), id, -1); }},
        {"an item the host does not hold", [&] { sent(peers[1].Ref(), InventoryTestKit, 0); }},
        {"naming the host but sent without control",
         [&] {
             peers[0].network->Runner()->SetInputAuthority(*host->Object(), Platform::Realtime::PlayerRef::None());
             sent(peers[0].Ref(), id, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that the refusal logged for an earlier one cannot end
        // this wait.
        Platform::Core::LogCapture log;
        c.send();
        // An unchanged count could also mean that the message has not arrived yet; the logged
        // refusal shows that the host has dealt with it.
        ASSERT_TRUE(RunUntil([&] { return log.Contains("was refused"); }));
        RunFrames(10);
        EXPECT_EQ(On(host).UseCount(), 5);
        EXPECT_EQ(On(client).UseCount(), 5);
        EXPECT_TRUE(hostReplicas.empty() && clientReplicas.empty());
    }
}

}  // namespace
}  // namespace Orvik::Testing
