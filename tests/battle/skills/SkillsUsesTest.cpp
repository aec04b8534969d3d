/*
 * Checks when a skill may be used and what a use costs: cool time, usage counts, overrides of
 * both, and the owner going down. A skill is built from an effect record, invoked directly, and
 * then asked through CanTrigger, CoolDownRate and its counters. InvokeSkill does not rely on the
 * caller having asked CanTrigger first, so several tests invoke a skill that should refuse and
 * check that nothing changed. The clock moves through RunFrames and RunSeconds, and the cool time
 * is measured against the stamp of the last invocation.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Time.h"
#include "src/battle/character/CharacterStateType.h"
#include "tests/battle/skills/SkillsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;

class SkillsUsesTest : public SkillsFixture {};

TEST_F(SkillsUsesTest, ANewSkillIsReadyAtOnceAndCoolsDownAfterEachInvocation) {
    auto* owner = Character("Owner");
    auto skill = Skill(owner, EffectRecord("cool", {{"coolTime", 2.0}}));
    // The lowest float stands for a skill that has not been invoked. Any cool time counted from it
    // has long passed, so a new skill is ready even at the start of the clock.
    EXPECT_EQ(skill->LocalLastInvokedAt, std::numeric_limits<float>::lowest());
    EXPECT_TRUE(skill->CanTrigger());
    EXPECT_FLOAT_EQ(skill->CoolDownRate(), 1.0f);

    skill->InvokeSkill();
    EXPECT_FALSE(skill->CanTrigger());
    EXPECT_FLOAT_EQ(skill->CoolDownRate(), 0.0f);
    RunSeconds(1.0f);
    EXPECT_FALSE(skill->CanTrigger());
    // One of two seconds has passed, which gives 0.5. The tolerance is there because time advances
    // in whole frames.
    EXPECT_NEAR(skill->CoolDownRate(), 0.5f, 0.02f);
    // Brings the total to 2.05 seconds, just over the cool time. The rate then stands at 1 and
    // does not grow further.
    RunSeconds(1.05f);
    EXPECT_TRUE(skill->CanTrigger());
    EXPECT_FLOAT_EQ(skill->CoolDownRate(), 1.0f);
}

TEST_F(SkillsUsesTest, ALimitedSkillOfTwoUsesRefusesTheThirdAndAnInvocationArrivingAnywayDoesNothing) {
    auto* owner = Character("Owner");
    auto skill = Skill(owner, EffectRecord("limited", {{"usageCountLimited", true}, {"usageCount", 2}}));
    int runs = 0;
    auto counted = skill->OnInvoked().Subscribe([&](auto) { ++runs; });
    for (int i = 0; i < 2; ++i) {
        // An assertion that stops the test, since the counts below mean nothing if one of the two
        // permitted uses was refused.
        ASSERT_TRUE(skill->CanTrigger()) << i;
        skill->InvokeSkill();
    }
    EXPECT_EQ(skill->RemainedUsageCount, 0);
    EXPECT_FALSE(skill->CanTrigger());
    const float stamped = skill->LastInvokedAt();
    // The clock has to move here. Without it a wrongly renewed stamp could equal the old one, and
    // the comparison below would pass for the wrong reason.
    RunFrames(1);
    skill->InvokeSkill();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(skill->LastInvokedAt(), stamped);
    // Reloading restores the count from the record, so the skill goes from 0 back to 2 and can be
    // triggered again.
    skill->ReloadSkill();
    EXPECT_EQ(skill->RemainedUsageCount, 2);
    EXPECT_TRUE(skill->CanTrigger());
}

TEST_F(SkillsUsesTest, AUseIsSpentAlsoWithoutALimitButNeverBelowZero) {
    auto* owner = Character("Owner");
    // The record sets a count but no limit. The count still falls from 1 to 0, though it does not
    // decide whether the skill may run.
    auto once = Skill(owner, EffectRecord("free-one", {{"usageCount", 1}}));
    once->InvokeSkill();
    EXPECT_EQ(once->RemainedUsageCount, 0);
    // Starting at zero, two invocations both run, the count stays at 0 and the skill remains
    // ready.
    auto none = Skill(owner, EffectRecord("free-none", {{"usageCount", 0}}));
    int runs = 0;
    auto counted = none->OnInvoked().Subscribe([&](auto) { ++runs; });
    none->InvokeSkill();
    none->InvokeSkill();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(none->RemainedUsageCount, 0);
    EXPECT_TRUE(none->CanTrigger());
}

TEST_F(SkillsUsesTest, TwoCharactersWithOneGlobalCoolTimeRecordCoolDownTogether) {
    auto record = EffectRecord("global", {{"coolTime", 3.0}, {"globalCoolTime", true}});
    auto local = EffectRecord("local", {{"coolTime", 3.0}});
    // Both skills are built from the same record for different owners, so what they share comes
    // from the record and not from a character.
    auto first = Skill(Character("First"), record);
    auto second = Skill(Character("Second"), record);
    auto own = Skill(Character("Third"), local);
    // The counterpart to the global pair: the same record again, but without the global flag, so
    // invoking one leaves the other ready.
    auto ownTwin = Skill(Character("Fourth"), local);
    RunFrames(1);
    first->InvokeSkill();
    own->InvokeSkill();
    EXPECT_FALSE(first->CanTrigger());
    EXPECT_FALSE(second->CanTrigger()) << "the record's cool time is shared";
    EXPECT_EQ(second->LastInvokedAt(), first->LastInvokedAt());
    EXPECT_TRUE(ownTwin->CanTrigger()) << "a local cool time stays with its skill";
    // The local stamp of a global skill is untouched; the shared entry holds the time.
    EXPECT_EQ(first->LocalLastInvokedAt, std::numeric_limits<float>::lowest());
    // Just past the three seconds, and one shared stamp frees both skills together.
    RunSeconds(3.1f);
    EXPECT_TRUE(first->CanTrigger());
    EXPECT_TRUE(second->CanTrigger());
}

TEST_F(SkillsUsesTest, AnOverrideOfTheCoolTimeOnlyLeavesTheRecordsUsageCounts) {
    auto* owner = Character("Owner");
    auto record = EffectRecord("overridden", {{"coolTime", 9.0}, {"usageCountLimited", true}, {"usageCount", 3}});
    // The enable flag decides which value is taken over. Here the cool time alone is enabled, so
    // the usage count of 3 must come through from the record.
    const auto boost = Record("boost", {{"$type", "SkillOverrideEffectMasterData"}, {"id", "boost"},
                                        {"enableOverrideCoolTime", true}, {"coolTime", 4}});
    const auto recount = Record("recount", {{"$type", "SkillOverrideEffectMasterData"}, {"id", "recount"},
                                            {"enableOverrideUsageCount", true}, {"usageCount", 5},
                                            {"enableOverrideCoolTime", true}, {"coolTime", 6}});
    auto holder = SkillRecord("override-holder", {{"skillLevels", {{{"overrideEffect", boost}}, {{"overrideEffect", recount}}}}});
    auto onlyCool = Skill(owner, record);
    // The skill was already assembled by the helper. Assembling it again with the override
    // replaces the cool time of 9 with 4.
    onlyCool->Assemble(owner, "x", record, {}, {holder->SkillLevels().at(0).SkillOverrideEffect()});
    EXPECT_EQ(onlyCool->CoolTime, 4.0f);
    EXPECT_EQ(onlyCool->DefaultUsageCount, 3);
    EXPECT_EQ(onlyCool->RemainedUsageCount, 3);
    auto both = std::make_shared<InGameSkill>();
    // Overrides apply in list order. The cool time goes from 9 to 4 to 6, while the count is
    // changed by the second alone, from 3 to 5. The limit itself still comes from the record.
    both->Assemble(owner, "y", record, {},
                   {holder->SkillLevels().at(0).SkillOverrideEffect(), holder->SkillLevels().at(1).SkillOverrideEffect()});
    EXPECT_EQ(both->CoolTime, 6.0f) << "the last override wins";
    EXPECT_EQ(both->DefaultUsageCount, 5);
    EXPECT_TRUE(both->UsageCountLimited());
}

TEST_F(SkillsUsesTest, AnAliveOnlySkillStopsWhenItsOwnerGoesDownAndSpendsNothingWhileDown) {
    auto* owner = Character("Owner");
    auto* target = Character("Target");
    // The target list is static and so shared by both skills, which is why their effects add up on
    // the same character.
    SkillsProbeRange::Targets = {target};
    auto skill = Skill(owner, EffectRecord("alive", {{"passiveSkillAvailableType", "Alive"}, {"usageCountLimited", true},
                                                     {"usageCount", 3}}));
    auto always = Skill(owner, EffectRecord("always", {{"usageCount", 3}}), 1.2f);
    owner->SetState(CharacterStateType::Default);
    skill->InvokeSkill();
    always->InvokeSkill();
    ASSERT_TRUE(skill->Invoker()->HasActiveInstance());
    // Both effects are running. The alive-only skill contributes 0.5 of this, as the drop to 1.2
    // below shows.
    EXPECT_FLOAT_EQ(target->MovementSpeedParameterCorrection().Scale(), 1.7f);

    owner->SetState(CharacterStateType::Dying);
    ASSERT_TRUE(owner->IsDeadOrDying());
    EXPECT_TRUE(skill->IsOwnerDying());
    EXPECT_FALSE(skill->Invoker()->HasActiveInstance()) << "the activation ends at once";
    EXPECT_TRUE(always->Invoker()->HasActiveInstance()) << "a skill that is not alive-only goes on";
    // Checks the target as well as the instance: ending the activation must also take its
    // correction back.
    EXPECT_FLOAT_EQ(target->MovementSpeedParameterCorrection().Scale(), 1.2f);

    // The first invocation took the count from 3 to 2. This one is refused, so it stays at 2 and
    // no new instance appears.
    skill->InvokeSkill();
    EXPECT_EQ(skill->RemainedUsageCount, 2) << "nothing is spent while the owner is down";
    EXPECT_FALSE(skill->Invoker()->HasActiveInstance());
}

}  // namespace
}  // namespace Orvik::Testing
