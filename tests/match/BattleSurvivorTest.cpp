#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/battle/character/CharacterBehaviour.h"
#include "platform/assets/TemplateRegistry.h"
#include "src/battle/character/NetworkCharacter.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::NetworkCharacter;
using Battle::NetworkPickable;
using Platform::Math::Vector3;

class BattleSurvivorTest : public BattleScriptFixture {
protected:
    void BeforeBoot() override {
        BattleScriptFixture::BeforeBoot();
        RegisterBattleSword();
    }
    void TearDown() override {
        BattleScriptFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(BattleSwordAddress);
    }
    // The one pickable laid since `before`, once loaded.
    NetworkPickable* BattleSurvivorNewItem(const std::vector<NetworkPickable*>& before) {
        const bool laid = RunUntil([&] {
            auto added = NewPickables(before);
            return added.size() == 1 && added[0]->IsInitialized();
        }, 600);
        return laid ? NewPickables(before)[0] : nullptr;
    }
};

// A survivor's items through one battle: a full inventory takes the treasure but not a weapon, a
// dropped weapon lies 3 away with its uses on every peer, the killer brings the carrier down and the
// treasure falls there for an ally to pick up, and the game set reports the damage and the attacks.
TEST_F(BattleSurvivorTest, ASurvivorsItemsGoThroughOneBattle) {
    auto* behaviour = survivor->CharacterBehaviour();
    const auto* survivorPeer = SteeringPeerOf(survivor);
    ASSERT_NE(survivorPeer, nullptr);
    ASSERT_NE(survivorPeer, &peers[0]);
    auto* clientCopy = CopyOn<NetworkCharacter>(*survivorPeer, survivor);
    ASSERT_NE(clientCopy, nullptr);

    // A full inventory: the weapon stays, the treasure is taken.
    auto ids = Stock(survivor, 6, 4, 9);
    ASSERT_TRUE(RunUntil([&] { return Held(clientCopy) == 6u; }, 300));
    {
        SCOPED_TRACE("pick-up with a full inventory");
        Platform::Core::Ref<Battle::PickableBehaviour> weapon(Lay(ActionWeaponId, behaviour->transform()->position() + Vector3{1, 0, 0}));
        Platform::Core::Ref<Battle::PickableBehaviour> treasure(Lay(ActionTreasureId, behaviour->transform()->position() + Vector3{0, 0, 1}));
        ASSERT_TRUE(weapon);
        ASSERT_TRUE(treasure);
        logic->OnPickItem(survivor, weapon.get());
        logic->OnPickItem(survivor, treasure.get());
        RunFrames(30);
        EXPECT_FALSE(Gone(weapon));
        EXPECT_TRUE(Gone(treasure));
        EXPECT_TRUE(behaviour->HasTreasure());
        EXPECT_EQ(Held(survivor), 6u);
    }

    // A drop lies at least 3 away with its uses, on the survivor's own peer too.
    {
        SCOPED_TRACE("drop");
        const auto before = HostPickables();
        const auto from = behaviour->transform()->position();
        survivor->onDropItem.OnNext(ids[0]);
        auto* dropped = BattleSurvivorNewItem(before);
        ASSERT_NE(dropped, nullptr);
        auto gap = dropped->transform()->position() - from;
        gap.y = 0;
        EXPECT_GE(gap.magnitude(), 3.0f - 1e-3f);
        EXPECT_EQ(dropped->Pickable()->UseCount(), 4);
        NetworkPickable* seen = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            seen = CopyOn<NetworkPickable>(*survivorPeer, dropped);
            return seen && seen->IsInitialized();
        }, 300));
        EXPECT_EQ(seen->Pickable()->UseCount(), 4);
        EXPECT_EQ(seen->Pickable()->MaxUseCount(), 9);
        EXPECT_TRUE(RunUntil([&] { return Held(clientCopy) == 5u; }, 300));
    }

    // The killer brings the carrier down; the treasure falls where it went down.
    const auto hpBefore = behaviour->ActualHp();
    int attacks = 0;
    {
        SCOPED_TRACE("the carrier goes down");
        killer->CharacterBehaviour()->Teleport(behaviour->transform()->position() + Vector3{1, 0, 0});
        killer->CharacterBehaviour()->IsOffensive = true;
        RunFrames(2);
        const auto before = HostPickables();
        for (; attacks < 30 && !behaviour->IsDeadOrDying(); ++attacks) {
            SwingOnHost(killer);
            killer->onAttack.OnNext(NetworkCharacter::AttackEvent{behaviour, 1000, true});
            RunFrames(2);
        }
        ASSERT_TRUE(behaviour->IsDeadOrDying());
        const auto downAt = behaviour->transform()->position();
        auto* fallen = BattleSurvivorNewItem(before);
        ASSERT_NE(fallen, nullptr);
        EXPECT_EQ(fallen->Pickable()->ItemMasterData()->Id(), ActionTreasureId);
        EXPECT_LT((fallen->transform()->position() - downAt).magnitude(), 0.01f);
        EXPECT_FALSE(behaviour->HasTreasure());

        // An ally takes it up once it may be picked.
        Platform::Core::Ref<NetworkPickable> held(fallen);
        ASSERT_TRUE(RunUntil([&] { return !held || held->Pickable()->Pickable(); }, 600));
        ASSERT_TRUE(held);
        logic->OnPickItem(ally, held->Pickable());
        RunFrames(30);
        EXPECT_TRUE(ally->CharacterBehaviour()->HasTreasure());
    }

    auto scores = GameSetScores(SharedModels::BattleResult::KillerWin);
    ASSERT_EQ(scores.count(survivorPeer->Id()), 1u);
    EXPECT_EQ(scores[survivorPeer->Id()]["TakenDamage"], hpBefore);
    EXPECT_EQ(scores[peers[0].Id()]["AttackCount"], attacks);
    const auto unexpected = BattleProblems();
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

}  // namespace
}  // namespace Orvik::Testing
