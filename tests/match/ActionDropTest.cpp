#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/TreasureSpawnPoint.h"
#include "src/network/BattleSession.h"
#include "tests/match/ActionStage.h"

namespace Orvik::Testing {
namespace {

class ActionDropTest : public ActionStage {
protected:
    // The stage's session hub, where every peer's announcement of the treasure lands.
    static Network::BattleSession* Hub() {
        if (!Network::BattleSession::Instance())
            Platform::Core::GameObject::Create("ActionHub")->AddComponent<Network::BattleSession>();
        return Network::BattleSession::Instance();
    }
};

// A dropped item leaves the inventory on every peer and lies at least 3 units away with the use
// count it had, shown with the drop effect; an id the inventory does not hold drops nothing.
TEST_F(ActionDropTest, ADroppedItemLandsThreeAwayWithItsUseCount) {
    auto ids = Stock(survivor, 2, 4, 9);
    auto* clientCopy = CopyOn<Battle::NetworkCharacter>(peers[1], survivor);
    ASSERT_NE(clientCopy, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Held(clientCopy) == 2u; }, 300));
    const auto before = HostPickables();

    survivor->onDropItem.OnNext("00000000-0000-0000-0000-00000000beef");
    RunFrames(60);
    EXPECT_TRUE(NewPickables(before).empty());
    EXPECT_EQ(Held(survivor), 2u);

    const auto from = survivor->CharacterBehaviour()->transform()->position();
    survivor->onDropItem.OnNext(ids[0]);
    ASSERT_TRUE(RunUntil([&] {
        auto added = NewPickables(before);
        return added.size() == 1 && added[0]->IsInitialized();
    }, 600));
    auto* dropped = NewPickables(before)[0]->Pickable();
    EXPECT_EQ(dropped->ItemMasterData()->Id(), ActionWeaponId);
    EXPECT_EQ(dropped->UseCount(), 4);
    EXPECT_EQ(dropped->MaxUseCount(), 9);
    EXPECT_TRUE(dropped->ShowedDropEffect());
    auto gap = dropped->transform()->position() - from;
    gap.y = 0;
    EXPECT_GE(gap.magnitude(), 3.0f - 1e-3f);
    EXPECT_EQ(Held(survivor), 1u);
    EXPECT_TRUE(RunUntil([&] { return Held(clientCopy) == 1u; }, 300));
    EXPECT_EQ(survivor->Inventory()->InGameInventory().Find(ids[0]), nullptr);
}

// A reload refills the item the character holds, and no other; with nothing held nothing happens.
TEST_F(ActionDropTest, AReloadRefillsTheHeldItemOnly) {
    auto ids = Stock(survivor, 2, 1, 12);
    auto* behaviour = survivor->CharacterBehaviour();
    auto uses = [&](const std::string& id) {
        auto item = std::dynamic_pointer_cast<Battle::InGameWeaponItem>(survivor->Inventory()->InGameInventory().Find(id));
        return item ? item->BulletCount() : -1;
    };
    behaviour->SetCurrentItemId("");
    behaviour->NotifyReloadWeapon();
    EXPECT_EQ(uses(ids[0]), 1);
    EXPECT_EQ(uses(ids[1]), 1);
    behaviour->SetCurrentItemId(ids[1]);
    behaviour->NotifyReloadWeapon();
    EXPECT_EQ(uses(ids[0]), 1);
    EXPECT_EQ(uses(ids[1]), 12);
}

// A survivor carrying the treasure who goes down lets it fall where it stands: one use of one,
// with the drop effect.
TEST_F(ActionDropTest, TheTreasureFallsWhereItsCarrierGoesDown) {
    auto* behaviour = survivor->CharacterBehaviour();
    behaviour->SetTreasure(true);
    const auto before = HostPickables();
    const auto at = behaviour->transform()->position();
    behaviour->SetActualHp(0);
    ASSERT_TRUE(RunUntil([&] {
        auto added = NewPickables(before);
        return added.size() == 1 && added[0]->IsInitialized();
    }, 600));
    auto* treasure = NewPickables(before)[0]->Pickable();
    EXPECT_FALSE(behaviour->HasTreasure());
    EXPECT_EQ(treasure->ItemMasterData()->Id(), ActionTreasureId);
    EXPECT_EQ(treasure->UseCount(), 1);
    EXPECT_EQ(treasure->MaxUseCount(), 1);
    EXPECT_TRUE(treasure->ShowedDropEffect());
    EXPECT_LT((treasure->transform()->position() - at).magnitude(), 0.01f);
}

// A stage without treasure spawn points gets neither the treasure nor its announcement.
TEST_F(ActionDropTest, NoTreasurePointMeansNoTreasureAndNoAnnouncement) {
    int heard = 0;
    subscriptions.Add(Hub()->OnSpawnTreasure().Subscribe([&](auto) { ++heard; }));
    const auto before = HostPickables();
    logic->OnSpawnTreasure();
    RunFrames(120);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(NewPickables(before).empty());
}

// The same stage with two treasure points.
class ActionTreasureStageTest : public ActionDropTest {
protected:
    void BuildStage() override {
        ActionDropTest::BuildStage();
        for (int i = 0; i < 2; ++i) {
            auto* point = Platform::Core::GameObject::Create("ActionTreasurePoint" + std::to_string(i));
            point->transform()->SetPosition({-10.0f - 5.0f * static_cast<float>(i), 0, 5});
            point->AddComponent<Battle::TreasureSpawnPoint>();
            treasurePoints.push_back(point->transform()->position());
        }
    }
    std::vector<Platform::Math::Vector3> treasurePoints;
};

// The treasure is announced to every peer at once, before its item is loaded anywhere (slow peers
// make the item take a while), and lies at one of the points, one use of one, without the drop effect.
TEST_F(ActionTreasureStageTest, TheTreasureIsAnnouncedBeforeItLiesAtOneOfThePoints) {
    // The stage has no tower, so its exit opened as the battle started and the treasure the rule
    // asked for then comes first; this test asks for one of its own after it.
    ASSERT_TRUE(RunUntil([&] {
        const auto items = HostPickables();
        return std::any_of(items.begin(), items.end(), [](Battle::NetworkPickable* item) {
            return item->IsInitialized() && item->Pickable()->ItemMasterData()->Id() == ActionTreasureId;
        });
    }, 900));
    RunFrames(30);
    int heard = 0;
    std::size_t itemsWhenHeard = 99;
    const auto before = HostPickables();
    subscriptions.Add(Hub()->OnSpawnTreasure().Subscribe([&](auto) {
        if (heard++ > 0) return;
        auto added = NewPickables(before);
        itemsWhenHeard = static_cast<std::size_t>(
            std::count_if(added.begin(), added.end(), [](Battle::NetworkPickable* item) { return item->IsInitialized(); }));
    }));
    transportNetwork->SetConditions({0.3, 0, 0, 0});
    logic->OnSpawnTreasure();
    ASSERT_TRUE(RunUntil([&] {
        auto added = NewPickables(before);
        return added.size() == 1 && added[0]->IsInitialized();
    }, 900));
    EXPECT_EQ(heard, static_cast<int>(peers.size()));
    EXPECT_EQ(itemsWhenHeard, 0u);
    auto* treasure = NewPickables(before)[0]->Pickable();
    EXPECT_EQ(treasure->ItemMasterData()->Id(), ActionTreasureId);
    EXPECT_EQ(treasure->UseCount(), 1);
    EXPECT_FALSE(treasure->ShowedDropEffect());
    const auto at = treasure->transform()->position();
    EXPECT_TRUE(std::any_of(treasurePoints.begin(), treasurePoints.end(),
                            [&](const Platform::Math::Vector3& point) { return (point - at).magnitude() < 0.01f; }));
}

}  // namespace
}  // namespace Orvik::Testing
