/*
 * Feeds tower unlocks through an InGameSituation to skill triggers attached to a character and
 * checks when they fire. NewBattle builds the situation, its towers and the owner, so it must run
 * before Unlock or Attach. Unlock opens a device and then reports it to the situation, which is
 * the event sender the owner's triggers listen to. One test covers the comparison with the number
 * of unlocks still needed, the other the character an unlock is credited to.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "src/battle/character/IUnlocker.h"
#include "src/battle/skill/OnChangedUnlockedLockDeviceCountSkillTrigger.h"
#include "src/battle/skill/OnUnlockedLockDeviceSkillTrigger.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "tests/battle/situation/SituationFixture.h"
#include "tests/battle/skilltriggers/SkillTriggersFixture.h"

namespace Orvik::Testing {
namespace {

// An unlocker that is no character.
class SkillTriggersUnlockStranger : public Battle::IUnlocker {
public:
    float UnlockSpeed() const override { return 1.0f; }
    std::int32_t UnlockerId() const override { return 3; }
};

// A battle of four towers whose exit opens at the third; the owner hears its situation.
class SkillTriggersUnlockTest : public SkillTriggersFixture {
protected:
    void NewBattle() {
        situation = GameObject::Create("Situation")->AddComponent<Battle::InGameSituation>();
        // A later call in the same test starts over; dropping the old entries keeps index i on the
        // towers of the current situation.
        towers.clear();
        for (int i = 0; i < 4; ++i) {
            towers.push_back(GameObject::Create("Tower" + std::to_string(i))->AddComponent<Battle::LockDeviceBehaviour>());
            situation->RegisterTower(towers.back());
        }
        situation->SetRule(SituationRule(*engine, rules.path(), 3, 600));
        owner = Actor("Owner");
        owner->SituationEventSender = situation;
    }
    void Unlock(int index, Battle::IUnlocker* by) {
        towers[index]->Unlock();
        situation->NotifyTowerUnlocked(by, towers[index]);
    }

    Battle::InGameSituation* situation = nullptr;
    std::vector<Battle::LockDeviceBehaviour*> towers;
    CharacterBehaviour* owner = nullptr;
    TempDir rules;
};

TEST_F(SkillTriggersUnlockTest, ACountComparisonFiresWhenItBecomesTrueAndNotWhileItStays) {
    using Op = Battle::ComparisonOperator;
    struct Case {
        Op op;
        int count;
        std::vector<int> firedAfterEachUnlock;  // still needed after each: 2, 1, 0, -1
    };
    // With three unlocks needed, LessEqual 1 turns true at the second unlock (1 left) and then
    // stays true, so it fires once. Greater 1 holds at 2 left and fires at the first unlock.
    // GreaterEqual 3 holds before the first unlock and at no later point, so its zeros show that
    // attaching alone does not fire.
    const std::vector<Case> cases{
        {Op::LessEqual, 1, {0, 1, 1, 1}},
        {Op::Less, 1, {0, 0, 1, 1}},
        {Op::Greater, 1, {1, 1, 1, 1}},
        {Op::GreaterEqual, 0, {1, 1, 1, 1}},
        {Op::GreaterEqual, 3, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        NewBattle();
        SkillTriggersProbe<Battle::OnChangedUnlockedLockDeviceCountSkillTrigger> probe;
        probe.trigger->comparisonOperator = c.op;
        probe.trigger->count = c.count;
        probe.trigger->Attach(owner);
        for (int i = 0; i < 4; ++i) {
            Unlock(i, owner);
            EXPECT_EQ(probe.fired, c.firedAfterEachUnlock[i]) << "after unlock " << i;
        }
    }
}

TEST_F(SkillTriggersUnlockTest, AnUnlockCountsForTheUnlockingCharacterOrTheOwnerOfAnAutoUnlocker) {
    NewBattle();
    auto* killer = Actor("Killer", Role::Killer);
    auto* unlocker = GameObject::Create("AutoUnlocker")->AddComponent<Battle::AutoUnlocker>();
    // Binds the unlocker to the owner, the character its unlock is later credited to.
    unlocker->Initialize(owner, Terminal({}), 1.0f);
    SkillTriggersUnlockStranger stranger;

    SkillTriggersProbe<Battle::OnUnlockedLockDeviceSkillTrigger> probe;
    probe.trigger->filter.enableCharacterRoleFilter = true;
    // The owner passes this filter and the killer does not, so a firing depends on whom the unlock
    // is credited to.
    probe.trigger->filter.characterRoles = {Role::Survivor};
    probe.trigger->Attach(owner);
    Unlock(0, killer);
    EXPECT_EQ(probe.fired, 0) << "the filter refuses the killer";
    Unlock(1, unlocker);
    EXPECT_EQ(probe.fired, 1) << "the auto unlocker's owner";
    Unlock(2, &stranger);
    EXPECT_EQ(probe.fired, 1) << "no character behind it";
    Unlock(3, owner);
    EXPECT_EQ(probe.fired, 2);
}

}  // namespace
}  // namespace Orvik::Testing
