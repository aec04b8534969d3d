#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "tests/match/ActionStage.h"

namespace Orvik::Testing {
namespace {

// The killer hosts; each survivor plays on its own client. Items travel through the survivors'
// replicated inventories.
class InventoryReplicationTest : public ActionStage {
protected:
    // The peer whose player controls the character.
    const MatchPeer* ControllerOf(const Battle::NetworkCharacter* character) const {
        const auto authority = character->Object()->InputAuthority();
        for (const auto& peer : peers)
            if (peer.network->Runner()->LocalPlayer() == authority) return &peer;
        return nullptr;
    }
    // Every peer's copy of the character's inventory, the host's first.
    std::vector<Battle::NetworkInventory*> Copies(const Battle::NetworkCharacter* character) const {
        std::vector<Battle::NetworkInventory*> copies;
        for (const auto& peer : peers) copies.push_back(CopyOn<Battle::NetworkInventory>(peer, character->Inventory()));
        return copies;
    }
    static std::shared_ptr<Battle::IInGameItem> Item(Battle::NetworkInventory* copy, const std::string& id) {
        return copy ? copy->InGameInventory().Find(id) : nullptr;
    }
};

// A laid item cannot be picked during its preparation; once ready, of two pickers in one step one
// gets it, under one id on every peer.
TEST_F(InventoryReplicationTest, APickedItemReachesEveryCopyOfThePickersInventory) {
    Stock(survivor, 0);
    Stock(ally, 0);
    const auto at = survivor->CharacterBehaviour()->transform()->position() + Platform::Math::Vector3{1, 0, 0};
    auto* fresh = Await(gameServer->SpawnItem(ActionWeaponId, at, 4, 6, false), 1200);
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(RunUntil([&] { return fresh->IsInitialized(); }, 300));
    Platform::Core::Ref<Battle::PickableBehaviour> laid(fresh->Pickable());
    logic->OnPickItem(survivor, laid.get());
    RunFrames(2);
    ASSERT_FALSE(Gone(laid));
    EXPECT_EQ(Held(survivor), 0u);

    ASSERT_TRUE(RunUntil([&] { return Gone(laid) || laid->Pickable(); }, 120));
    logic->OnPickItem(survivor, laid.get());
    logic->OnPickItem(ally, laid.get());
    ASSERT_TRUE(RunUntil([&] { return Held(survivor) == 1; }, 300));
    EXPECT_TRUE(Gone(laid));
    const auto id = survivor->Inventory()->InGameInventory().Items()[0]->Id();
    for (auto* copy : Copies(survivor)) {
        ASSERT_TRUE(RunUntil([&] { return Item(copy, id) != nullptr; }, 300));
        EXPECT_EQ(Item(copy, id)->UseCount(), 4);
        EXPECT_EQ(Item(copy, id)->MaxUseCount(), 6);
    }
    RunFrames(30);
    EXPECT_EQ(Held(ally), 0u);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The survivor's own shot reaches the host and the other clients as the bullet count and is not
// sent back to it; forged counts (higher, or from a peer that does not control the holder) leave
// every copy as it was.
TEST_F(InventoryReplicationTest, AShotReachesTheOthersAndForgedCountsAreRefused) {
    const auto id = Stock(survivor, 1, 5, 5)[0];
    const auto* shooter = ControllerOf(survivor);
    const auto* bystander = ControllerOf(ally);
    ASSERT_TRUE(shooter && bystander && shooter != &peers[0]);
    auto copies = Copies(survivor);
    for (auto* copy : copies) ASSERT_TRUE(RunUntil([&] { return Item(copy, id) != nullptr; }, 300));
    std::vector<std::vector<int>> replicas(copies.size());
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
    for (std::size_t i = 0; i < copies.size(); ++i)
        subscriptions.push_back(Item(copies[i], id)->OnUseCountReplicated().Subscribe(
            [&replicas, i](int value) { replicas[i].push_back(value); }));
    const auto shooterIndex = static_cast<std::size_t>(shooter - peers.data());
    auto* shooterCopy = copies[shooterIndex];

    dynamic_cast<Battle::InGameWeaponItem&>(*Item(shooterCopy, id)).Consume();
    for (std::size_t i = 0; i < copies.size(); ++i)
        EXPECT_TRUE(RunUntil([&] { return Item(copies[i], id)->UseCount() == 4; }, 300)) << "peer " << i;
    RunFrames(30);
    for (std::size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(replicas[i], i == shooterIndex ? std::vector<int>{} : std::vector<int>{4}) << "peer " << i;

    const auto guid = Guid::Parse(id);
    shooterCopy->RPC_C2S_NotifyItemUseCountChange(shooter->network->Runner()->LocalPlayer(), guid, 9);
    auto* bystanderCopy = copies[static_cast<std::size_t>(bystander - peers.data())];
    bystanderCopy->RPC_C2S_NotifyItemUseCountChange(shooter->network->Runner()->LocalPlayer(), guid, 0);
    RunFrames(60);
    for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(Item(copies[i], id)->UseCount(), 4) << "peer " << i;
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](const std::string& p) { return p.find("was refused") != std::string::npos; }),
              2);
    for (auto& s : subscriptions) s->Dispose();
}

// An item added and removed in one step is never held anywhere, even where its record loads late.
TEST_F(InventoryReplicationTest, AnItemAddedAndRemovedInOneStepNeverAppears) {
    Stock(survivor, 0);
    auto item = Battle::InGameItemFactory::CreateNewWeapon(WeaponRecord(), 1, 1);
    auto* inventory = survivor->Inventory();
    inventory->Add(*item);
    inventory->Remove(item->Id());
    const auto copies = Copies(survivor);
    std::vector<int> counts(copies.size(), 0);
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
    for (std::size_t i = 0; i < copies.size(); ++i)
        subscriptions.push_back(
            copies[i]->InGameInventory().OnCountChanged().Subscribe([&counts, i](int n) { counts[i] = std::max(counts[i], n); }));
    RunFrames(120);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->InGameInventory().Count(), 0) << "peer " << i;
        EXPECT_EQ(Item(copies[i], item->Id()), nullptr) << "peer " << i;
    }
    for (auto& s : subscriptions) s->Dispose();
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace Orvik::Testing
