/*
 * Asks skill conditions, through CanTrigger, whether a given owner may use a skill. A test keeps
 * one condition and one cast of characters and changes a fact or two between calls, so the
 * expectations rest on the state left by the lines above them and can't be reordered freely.
 */
#include <gtest/gtest.h>

#include "src/battle/character/CharacterStateType.h"
#include "src/battle/skill/CharacterStateCondition.h"
#include "src/battle/skill/InjuredAllyCondition.h"
#include "src/battle/skill/WeaponBulletsCondition.h"
#include "tests/battle/skills/SkillsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;

// Conditions are used as loaded: one component on an object of its own.
template <class T>
T* SkillsCondition() {
    return GameObject::Create("Condition")->AddComponent<T>();
}

class SkillsConditionsTest : public SkillsFixture {};

TEST_F(SkillsConditionsTest, AnInjuredAllyCountsOnlyWhenHurtNearAndNotTheOwnerOrDown) {
    auto* condition = SkillsCondition<Battle::InjuredAllyCondition>();
    auto* owner = Character("Owner", Role::Survivor, {0, 0, 0});
    // Hurt to 10 of 100 before the first call, so that a false answer shows the owner being passed
    // over.
    owner->SetActualHp(10);
    EXPECT_FALSE(condition->CanTrigger(owner)) << "the owner itself does not count";
    auto* whole = Character("Whole", Role::Survivor, {3, 0, 0});
    EXPECT_FALSE(condition->CanTrigger(owner)) << "an ally at full hit points does not count";
    auto* far = Character("Far", Role::Survivor, {10.5f, 0, 0});
    far->SetActualHp(50);
    // Hurt and only 1 unit away, so nothing but its role keeps it from counting.
    auto* enemy = Character("Enemy", Role::Killer, {1, 0, 0});
    enemy->SetActualHp(50);
    EXPECT_FALSE(condition->CanTrigger(owner)) << "too far, or no ally";
    // One point below the maximum of 100, at distance 3, is enough.
    whole->SetActualHp(99);
    EXPECT_TRUE(condition->CanTrigger(owner));
    whole->SetState(CharacterStateType::Dying);
    EXPECT_FALSE(condition->CanTrigger(owner)) << "a dying ally does not count by default";
    condition->ignoreDying = false;
    EXPECT_TRUE(condition->CanTrigger(owner));
}

TEST_F(SkillsConditionsTest, AStateConditionBlocksItsStatesAndWeaponBulletsWithoutAWeaponIsFalse) {
    auto* owner = Character("Owner");
    owner->SetState(CharacterStateType::Default);
    auto* state = SkillsCondition<Battle::CharacterStateCondition>();
    EXPECT_TRUE(state->CanTrigger(owner));
    // The owner is in Default, so one match in the list blocks it although Stun doesn't apply.
    state->blockStates = {CharacterStateType::Stun, CharacterStateType::Default};
    EXPECT_FALSE(state->CanTrigger(owner));

    auto* bullets = SkillsCondition<Battle::WeaponBulletsCondition>();
    EXPECT_FALSE(bullets->CanTrigger(owner)) << "no weapon: nothing to read";
    bullets->underMaxBulelts = false;
    EXPECT_TRUE(bullets->CanTrigger(owner));
}

}  // namespace
}  // namespace Orvik::Testing
