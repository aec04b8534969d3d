/*
 * Applies skill effects to a target with Privilege, takes them back with Deprivation, and reads
 * the target's correction after the steps. Effects sit on objects of their own, so several of one
 * type can act on the same target and be withdrawn separately. The expected scales depend on which
 * effects are still held at that moment.
 */
#include <gtest/gtest.h>

#include "src/battle/skill/HealingSpeedSkillEffect.h"
#include "src/battle/skill/MovementSpeedSkillEffect.h"
#include "src/battle/skill/ProtectSkillEffect.h"
#include "src/battle/skill/RestrictAttackSkillEffect.h"
#include "src/battle/skill/TakingDamageMultiplySkillEffect.h"
#include "tests/battle/skills/SkillsFixture.h"

namespace Orvik::Testing {
namespace {

// Each effect on an object of its own, as two activations would hold them.
template <class T>
T* SkillsCorrectionEffect() {
    return GameObject::Create("Effect")->AddComponent<T>();
}

class SkillsCorrectionsTest : public SkillsFixture {};

TEST_F(SkillsCorrectionsTest, MovementSharesAddUpAsDeltasAndStopAtTheLimit) {
    auto* owner = Character("Owner");
    auto* target = Character("Target");
    Battle::MovementSpeedSkillEffect* effects[3];
    for (auto*& effect : effects) {
        effect = SkillsCorrectionEffect<Battle::MovementSpeedSkillEffect>();
        effect->multiplier = 1.5f;
    }
    auto& movement = target->MovementSpeedParameterCorrection();
    effects[0]->Privilege(owner, target);
    effects[0]->Privilege(owner, target);  // the same component twice keeps one share
    EXPECT_FLOAT_EQ(movement.Scale(), 1.5f);
    effects[1]->Privilege(owner, target);
    EXPECT_FLOAT_EQ(movement.Scale(), 2.0f);
    // The third share would bring the sum to 1 + 3 * 0.5 = 2.5, but the scale reads 2.0.
    effects[2]->Privilege(owner, target);
    EXPECT_FLOAT_EQ(movement.Scale(), 2.0f);
    // Two of the three shares go, leaving 1 + 0.5 = 1.5. Subtracting them from the limited 2.0
    // would give 1.0, so the limit must apply to the reading and not to the stored shares.
    effects[2]->Deprivation(target);
    effects[1]->Deprivation(target);
    EXPECT_FLOAT_EQ(movement.Scale(), 1.5f);
    effects[0]->Deprivation(target);
    EXPECT_FLOAT_EQ(movement.Scale(), 1.0f);
}

TEST_F(SkillsCorrectionsTest, ProtectionHoldsDamageTakenAtItsMinimumUntilTakenBack) {
    auto* owner = Character("Owner");
    auto* target = Character("Target");
    auto* more = SkillsCorrectionEffect<Battle::TakingDamageMultiplySkillEffect>();
    more->multiplyValue = 1.8f;
    auto* protect = SkillsCorrectionEffect<Battle::ProtectSkillEffect>();
    auto& taken = target->TakingDamageCorrection();
    more->Privilege(owner, target);
    EXPECT_FLOAT_EQ(taken.Scale(), 1.8f);
    // The 1.8 share stays held beneath the protection: it shows again after Deprivation without a
    // second Privilege.
    protect->Privilege(owner, target);
    EXPECT_FLOAT_EQ(taken.Scale(), taken.Min);
    EXPECT_FLOAT_EQ(taken.Min, 0.1f);
    protect->Deprivation(target);
    EXPECT_FLOAT_EQ(taken.Scale(), 1.8f);
    auto* fallback = SkillsCorrectionEffect<Battle::TakingDamageMultiplySkillEffect>();
    // Withdrawn before the fallback is applied, so that the last reading comes from the fallback
    // alone, whose multiplyValue is left at its default.
    more->Deprivation(target);
    fallback->Privilege(owner, target);
    EXPECT_FLOAT_EQ(taken.Scale(), taken.Min) << "the default share of 0 takes the whole scale off";
}

TEST_F(SkillsCorrectionsTest, HealSpeedBecomesTheInverseHealTime) {
    auto* owner = Character("Owner");
    auto* target = Character("Target");
    // The expected time is 1 / speed: a speed of 2.0 gives 0.5, and 1.0 leaves the time unchanged.
    struct Case {
        float speed;
        float healTime;
    } cases[] = {{2.0f, 0.5f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        auto* effect = SkillsCorrectionEffect<Battle::HealingSpeedSkillEffect>();
        effect->multiplier = c.speed;
        effect->Privilege(owner, target);
        EXPECT_FLOAT_EQ(target->HealTimeParameterCorrection().Scale(), c.healTime);
        // The cases share one target, so the effect has to be gone before the next case reads the
        // scale.
        effect->Deprivation(target);
        EXPECT_FLOAT_EQ(target->HealTimeParameterCorrection().Scale(), 1.0f);
    }
}

TEST_F(SkillsCorrectionsTest, TwoRestrictionsHoldUntilBothAreTakenBack) {
    auto* owner = Character("Owner");
    auto* target = Character("Target");
    auto* first = SkillsCorrectionEffect<Battle::RestrictAttackSkillEffect>();
    auto* second = SkillsCorrectionEffect<Battle::RestrictAttackSkillEffect>();
    first->Privilege(owner, target);
    second->Privilege(owner, target);
    // The first withdrawal must not lift the second effect's restriction, as clearing a single
    // shared flag would.
    first->Deprivation(target);
    EXPECT_TRUE(target->IsAttackRestricted());
    second->Deprivation(target);
    EXPECT_FALSE(target->IsAttackRestricted());
}

}  // namespace
}  // namespace Orvik::Testing
