#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/battle/character/CharacterBehaviourSensor.h"
#include "tests/match/ActionStage.h"

namespace Orvik::Testing {
namespace {

class ActionPickTest : public ActionStage {};

// What a pick-up does by the item's kind, with room in the inventory and with a full one: only
// the treasure and an immediate recovery can still be taken when it is full. The item reaches the
// picker's inventory on every peer, and a taken pickable leaves the stage.
TEST_F(ActionPickTest, APickUpActsByKindAndAFullInventoryTakesOnlyTreasureAndRecovery) {
    struct Case {
        const char* item;
        bool full;
        bool taken;
    };
    const Case cases[] = {
        {ActionWeaponId, false, true},  {ActionWeaponId, true, false},   {ActionMedicalKitId, false, true},
        {ActionMedicalKitId, true, false}, {ActionElixirId, false, true}, {ActionElixirId, true, true},
        {ActionTreasureId, true, true},
    };
    auto* behaviour = survivor->CharacterBehaviour();
    auto* clientCopy = CopyOn<Battle::NetworkCharacter>(peers[1], survivor);
    ASSERT_NE(clientCopy, nullptr);
    for (const auto& c : cases) {
        const std::string label = std::string(c.item) + (c.full ? " full" : " with room");
        Stock(survivor, c.full ? 6 : 2);
        behaviour->SetActualHp(behaviour->MaxHp() - 5);
        const auto heldBefore = Held(survivor);
        auto* pickable = Lay(c.item, behaviour->transform()->position() + Platform::Math::Vector3{1, 0, 0});
        ASSERT_NE(pickable, nullptr) << label;
        Platform::Core::Ref<Battle::PickableBehaviour> laid(pickable);
        logic->OnPickItem(survivor, pickable);
        RunFrames(30);

        EXPECT_EQ(Gone(laid), c.taken) << label;
        const bool toInventory = c.item == ActionWeaponId || c.item == ActionMedicalKitId;
        const auto expected = heldBefore + (c.taken && toInventory ? 1 : 0);
        EXPECT_EQ(Held(survivor), expected) << label;
        EXPECT_TRUE(RunUntil([&] { return Held(clientCopy) == expected; }, 300)) << label;
        const bool recovered = c.taken && c.item == ActionElixirId;
        EXPECT_EQ(behaviour->ActualHp(), behaviour->MaxHp() - 5 + (recovered ? 3 : 0)) << label;
        if (c.item == ActionTreasureId) {
            EXPECT_TRUE(behaviour->HasTreasure()) << label;
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// A pick-up that fails its conditions leaves the pickable where it is: a downed picker, a pickable
// still in its preparation time, one a second picker asks for in the same step.
TEST_F(ActionPickTest, AFailedPickUpLeavesThePickable) {
    Stock(survivor, 0);
    Stock(ally, 0);
    auto at = survivor->CharacterBehaviour()->transform()->position() + Platform::Math::Vector3{1, 0, 0};

    // Both ask in one step: one gets it, the other nothing.
    auto* contested = Lay(ActionWeaponId, at);
    ASSERT_NE(contested, nullptr);
    Platform::Core::Ref<Battle::PickableBehaviour> contestedRef(contested);
    logic->OnPickItem(survivor, contested);
    logic->OnPickItem(ally, contested);
    RunFrames(30);
    EXPECT_EQ(Held(survivor) + Held(ally), 1u);
    EXPECT_TRUE(Gone(contestedRef));

    // Just spawned: not pickable before its preparation time.
    auto* fresh = Await(gameServer->SpawnItem(ActionWeaponId, at, 1, 1, false), 1200);
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(RunUntil([&] { return fresh->IsInitialized(); }, 300));
    Platform::Core::Ref<Battle::PickableBehaviour> freshRef(fresh->Pickable());
    logic->OnPickItem(ally, fresh->Pickable());
    RunFrames(2);
    EXPECT_FALSE(Gone(freshRef));

    // A downed picker.
    Platform::Core::Ref<Battle::PickableBehaviour> waiting(Lay(ActionWeaponId, at));
    ASSERT_TRUE(waiting);
    const auto before = Held(survivor);
    survivor->CharacterBehaviour()->SetActualHp(0);
    RunFrames(2);
    ASSERT_TRUE(survivor->CharacterBehaviour()->IsDeadOrDying());
    logic->OnPickItem(survivor, waiting.get());
    RunFrames(30);
    EXPECT_FALSE(Gone(waiting));
    EXPECT_EQ(Held(survivor), before);
}

// The context button picks up the sensor's pickable for a survivor; a mob's button does nothing.
TEST_F(ActionPickTest, TheContextButtonPicksUpTheSensedPickableExceptForAMob) {
    Stock(survivor, 0);
    auto* behaviour = survivor->CharacterBehaviour();
    Platform::Core::Ref<Battle::PickableBehaviour> pickable(
        Lay(ActionWeaponId, behaviour->transform()->position() + Platform::Math::Vector3{1, 0, 0}));
    ASSERT_TRUE(pickable);

    // A mob sensing the same pickable.
    std::shared_ptr<const MasterData::MobMasterData> wanderer;
    {
        MasterData::MobMasterDataRepository repository;
        wanderer = Await(repository.Get(ActionWandererId));
    }
    Battle::CharacterBehaviour* mobBehaviour = nullptr;
    gameServer->SpawnMob(wanderer, behaviour->transform()->position() + Platform::Math::Vector3{0, 0, 2},
                         [&](Battle::CharacterBehaviour* spawned) { mobBehaviour = spawned; });
    ASSERT_TRUE(RunUntil([&] { return mobBehaviour != nullptr; }, 1200));
    auto* mob = mobBehaviour->GetComponent<Battle::NetworkCharacter>();
    mobBehaviour->Sensor()->SetContextualActionTarget(pickable.get());
    mob->onContextualAction.OnNext({});
    RunFrames(30);
    EXPECT_FALSE(Gone(pickable));

    behaviour->Sensor()->SetContextualActionTarget(pickable.get());
    survivor->onContextualAction.OnNext({});
    RunFrames(30);
    EXPECT_TRUE(Gone(pickable));
    EXPECT_EQ(Held(survivor), 1u);
}

}  // namespace
}  // namespace Orvik::Testing
