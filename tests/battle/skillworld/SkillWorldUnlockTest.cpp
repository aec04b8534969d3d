/*
 * Exercises two tower effects: one that places an AutoUnlocker and restricts its target from
 * unlocking, and one that winds lock progress back. Unlockers and restrictions are kept per
 * target, so taking the effect from one must not touch another. An unlocker's end is seen on the
 * despawn stream, whether it comes from Deprivation or from the tower opening. SetUp supplies the
 * owner, the unlocker template and an effect with a range of 10; each test adds its own towers.
 */
#include <gtest/gtest.h>

#include "src/battle/skill/RewindLockDeviceSkillEffect.h"
#include "src/battle/skill/UnlockTowerSkillEffect.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/InGameServerUnlockTask.h"
#include "tests/battle/skillworld/SkillWorldFixture.h"

namespace Orvik::Testing {
namespace {

class SkillWorldUnlockTest : public SkillWorldFixture {
protected:
    void SetUp() override {
        SkillWorldFixture::SetUp();
        unlockerTemplate = GameObject::CreateTemplate("AutoUnlocker");
        unlockerTemplate->AddComponent<Battle::AutoUnlocker>();
        ended = Listen(environment->OnAutoUnlockerDespawned());
        owner = Character("Owner");
        effect = Effect<Battle::UnlockTowerSkillEffect>();
        effect->autoUnlockerTemplate = unlockerTemplate->GetComponent<Battle::AutoUnlocker>();
        effect->range = 10.0f;
    }

    std::shared_ptr<GameObject> unlockerTemplate;
    std::shared_ptr<std::vector<Battle::AutoUnlocker*>> ended;
    CharacterBehaviour* owner = nullptr;
    Battle::UnlockTowerSkillEffect* effect = nullptr;
};

TEST_F(SkillWorldUnlockTest, TakingTheEffectFromOneTargetLeavesTheOtherTargetsUnlockerAndRestriction) {
    // Towers 100 apart with one target beside each, at distance 1, put each target within the
    // range of 10 of a single tower.
    MakeTower({0, 0, 0});
    MakeTower({100, 0, 0});
    auto* first = Character("First", Role::Survivor, {1, 0, 0});
    auto* second = Character("Second", Role::Survivor, {101, 0, 0});
    effect->Privilege(owner, first);
    effect->Privilege(owner, second);
    ASSERT_EQ(effect->AutoUnlockers(first).size(), 1u);
    ASSERT_EQ(effect->AutoUnlockers(second).size(), 1u);
    auto* secondsUnlocker = effect->AutoUnlockers(second).front();

    effect->Deprivation(first);
    EXPECT_FALSE(first->IsUnlockRestricted());
    EXPECT_TRUE(second->IsUnlockRestricted());
    ASSERT_EQ(ended->size(), 1u);
    EXPECT_NE(ended->front(), secondsUnlocker);
    EXPECT_EQ(effect->AutoUnlockers(second).size(), 1u);

    // A second taking back from the same target ends nothing and takes nothing more.
    effect->Deprivation(first);
    EXPECT_EQ(ended->size(), 1u);
    EXPECT_TRUE(first->UnlockRestrictionMarkers().empty());

    effect->Deprivation(second);
    EXPECT_FALSE(second->IsUnlockRestricted());
    EXPECT_EQ(ended->size(), 2u);
}

TEST_F(SkillWorldUnlockTest, TheHostsUnlockTaskAdvancesTheUnlockerAndTheUnlockLiftsTheRestriction) {
    // A maximum of 1 with the speed of 10 set below keeps the wait for the unlock short.
    auto tower = MakeTower({0, 0, 0}, 1.0f);
    Battle::InGameServerUnlockTask task;
    // Subscribed before the grant, so that the unlocker it spawns reaches the task.
    keep.push_back(environment->OnAutoUnlockerSpawned().Subscribe([&task](Battle::AutoUnlocker* unlocker) {
        task.Start(unlocker);
    }));
    auto* target = Character("Target", Role::Survivor, {2, 0, 0});
    effect->unlockSpeed = 10.0f;
    effect->Privilege(owner, target);
    ASSERT_TRUE(target->IsUnlockRestricted());
    EXPECT_EQ(effect->TargetTerminal(), tower.terminal);

    ASSERT_TRUE(RunUntil([&] {
        task.Update();
        return tower.device->Unlocked();
    }));
    EXPECT_FALSE(target->IsUnlockRestricted());
    EXPECT_TRUE(effect->AutoUnlockers(target).empty());
    EXPECT_EQ(ended->size(), 1u);

    // The unlock already ended the unlocker, so taking the effect back afterwards must not end it
    // twice or disturb the cleared markers.
    effect->Deprivation(target);
    EXPECT_EQ(ended->size(), 1u);
    EXPECT_TRUE(target->UnlockRestrictionMarkers().empty());
}

TEST_F(SkillWorldUnlockTest, NoLockedTerminalInRangePlacesNothing) {
    struct Case {
        const char* name;
        Vector3 towerAt;
        bool unlocked;
    };
    // Each case fails one condition: the first tower is near but open, the second is locked but
    // 10.5 away against a range of 10.
    const Case cases[] = {
        {"already unlocked", {1, 0, 0}, true},
        {"out of range", {10.5f, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tower = MakeTower(c.towerAt);
        if (c.unlocked) tower.device->Unlock();
        auto* target = Character(c.name);
        effect->Privilege(owner, target);
        EXPECT_FALSE(target->IsUnlockRestricted());
        EXPECT_TRUE(effect->AutoUnlockers(target).empty());
        // A tower left registered would remain a candidate for the next case.
        environment->Unregister(tower.terminal);
    }
}

TEST_F(SkillWorldUnlockTest, RewindWindsBackLockedDevicesNearTheOwnerAndLeavesUnlockedOnesAlone) {
    auto near = MakeTower({3, 0, 0});
    auto open = MakeTower({-3, 0, 0});
    auto far = MakeTower({30, 0, 0});
    for (auto* device : {near.device, open.device, far.device}) device->ReplicateProgression(5.0f);
    open.device->Unlock();
    // Read after Unlock, so the later comparison holds whatever progress unlocking leaves behind.
    const float openProgress = open.device->Progress();

    auto* rewind = Effect<Battle::RewindLockDeviceSkillEffect>();
    rewind->range = 5.0f;
    rewind->rewindSpeed = 2.0f;
    // The owner is the centre, whoever the target is.
    rewind->Privilege(owner, Character("Elsewhere", Role::Survivor, {30, 0, 0}));
    RunSeconds(1.0f);
    // Rewinding at 2 per second takes 5 to about 3 in one second; the margin allows for frame
    // steps.
    EXPECT_NEAR(near.device->Progress(), 3.0f, 0.1f);
    EXPECT_FLOAT_EQ(far.device->Progress(), 5.0f);
    EXPECT_FLOAT_EQ(open.device->Progress(), openProgress);

    rewind->Deprivation(owner);
    const float stopped = near.device->Progress();
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(near.device->Progress(), stopped);

    rewind->Privilege(owner, owner);
    // About 3 is left, gone after 1.5 seconds; the remaining 1.5 seconds of rewinding must stop at
    // zero rather than go negative.
    RunSeconds(3.0f);
    EXPECT_FLOAT_EQ(near.device->Progress(), 0.0f);
}

}  // namespace
}  // namespace Orvik::Testing
