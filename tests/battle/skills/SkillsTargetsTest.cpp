/*
 * Checks which characters a skill's target filter accepts, how two numbers are compared, and when
 * each kind of skill trigger fires. The filter tests set public fields on a filter and ask it
 * about characters made by the fixture. The trigger tests go through one probe, which creates the
 * component on an object of its own and counts what comes out of its OnTrigger stream. Settings
 * are written to the trigger before it is attached or triggered, so a firing during Attach already
 * uses them and is already counted.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "src/battle/skill/Compariser.h"
#include "src/battle/skill/HealthSkillTrigger.h"
#include "src/battle/skill/OnHealSkillTrigger.h"
#include "src/battle/skill/OnHitAttackSkillTrigger.h"
#include "src/battle/skill/OneShotTrigger.h"
#include "src/battle/skill/PeriodicSkillTrigger.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"
#include "tests/battle/skills/SkillsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::ComparisonOperator;
using Battle::SkillTargetCharacterFilter;

class SkillsTargetsTest : public SkillsFixture {};

// One cast of seven is put through four filter settings. The possessed mob matches both the killer
// and the mob row, while a mimic matches one side according to IsOffensive: killers when it is
// set, survivors when it is not.
TEST_F(SkillsTargetsTest, TheRoleTestLetsDisguisedKillersAndHarmlessMimicsCountAsTheirSide) {
    auto* killer = Character("Killer", Role::Killer);
    auto* survivor = Character("Survivor");
    auto* immortal = Character("Immortal", Role::ImmortalKiller);
    auto* possessed = Character("Possessed", Role::Mob);
    // Its role stays Mob, so the killer row can accept it through the possession flag alone.
    possessed->SetPossessed(true);
    auto* mob = Character("Mob", Role::Mob);
    auto* offensive = Character("Offensive", Role::MimicSurvivor);
    offensive->IsOffensive = true;
    auto* harmless = Character("Harmless", Role::MimicSurvivor);
    struct Case {
        const char* name;
        std::vector<Role> roles;
        bool notReitai;
        // Entries are matched by index with the list of everybody below, so a new character must
        // be added at the same place in both and in each row.
        std::vector<bool> expected;  // killer, survivor, immortal, possessed, mob, offensive, harmless
    } cases[] = {
        {"killers", {Role::Killer}, false, {true, false, true, true, false, true, false}},
        {"survivors", {Role::Survivor}, false, {false, true, false, false, false, false, true}},
        {"killers but the killer itself", {Role::Killer}, true, {false, false, true, true, false, true, false}},
        {"mobs", {Role::Mob}, false, {false, false, false, true, true, false, false}},
    };
    const std::vector<CharacterBehaviour*> everybody{killer, survivor, immortal, possessed, mob, offensive, harmless};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkillTargetCharacterFilter filter;
        filter.enableCharacterRoleFilter = true;
        filter.characterRoles = c.roles;
        // With this flag the plain killer is refused although its role is listed, while the
        // immortal killer, the possessed mob and the offensive mimic still pass.
        filter.isNotDetectReitai = c.notReitai;
        for (std::size_t i = 0; i < everybody.size(); ++i)
            EXPECT_EQ(filter.IsTarget(everybody[i]), c.expected[i]) << everybody[i]->gameObject()->name();
    }
    // A filter with nothing enabled accepts each character of the cast, but a null pointer is
    // refused even then.
    SkillTargetCharacterFilter open;
    for (auto* character : everybody) EXPECT_TRUE(open.IsTarget(character));
    EXPECT_FALSE(open.IsTarget(nullptr));
    // Enabling the state test without listing a state is different from leaving it off: the list
    // is consulted and matches nobody.
    SkillTargetCharacterFilter noState;
    noState.enableCharacterStateFilter = true;
    EXPECT_FALSE(noState.IsTarget(survivor)) << "an empty state list accepts nobody";
}

TEST_F(SkillsTargetsTest, TheInjuryAndDivineBeastTestsReadTheCharacter) {
    auto* hurt = Character("Hurt");
    hurt->SetActualHp(40);
    auto* whole = Character("Whole");
    whole->IsDivineBeast = true;
    SkillTargetCharacterFilter injured;
    // This flag is switch and condition in one, whereas the divine beast test below needs its
    // enable flag as well as the wanted value.
    injured.isInjured = true;
    EXPECT_TRUE(injured.IsTarget(hurt));
    EXPECT_FALSE(injured.IsTarget(whole));
    SkillTargetCharacterFilter divine;
    divine.enableDivineBeastFilter = true;
    divine.divineBeast = true;
    EXPECT_TRUE(divine.IsTarget(whole));
    EXPECT_FALSE(divine.IsTarget(hurt));
}

TEST_F(SkillsTargetsTest, CompariserComparesByTheOperatorAndRefusesAnUnknownOne) {
    struct Case {
        ComparisonOperator op;
        // The three results belong to a left side below, equal to and above a right side of 1.
        // LessEqual, for example, gives true, true, false.
        bool less, equal, greater;  // 0 op 1, 1 op 1, 2 op 1
    } cases[] = {
        {ComparisonOperator::Less, true, false, false},
        {ComparisonOperator::LessEqual, true, true, false},
        {ComparisonOperator::GreaterEqual, false, true, true},
        {ComparisonOperator::Greater, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        EXPECT_EQ(Battle::Compariser::Comparison(c.op, 0, 1), c.less);
        EXPECT_EQ(Battle::Compariser::Comparison(c.op, 1, 1), c.equal);
        // The last column passes floats and the other two pass ints, so both argument types go
        // through the comparison.
        EXPECT_EQ(Battle::Compariser::Comparison(c.op, 2.0f, 1.0f), c.greater);
    }
    // 7 is none of the four operators tested above. The comparison must throw instead of returning
    // false, which would look like an ordinary failed test.
    EXPECT_THROW(Battle::Compariser::Comparison(static_cast<ComparisonOperator>(7), 1, 1), std::invalid_argument);
}

// Counts the firings of a trigger component on an object of its own.
template <class T>
struct SkillsTriggerProbe {
    // Members are initialised in this order, so the trigger exists and the count is zero before
    // the subscription is made.
    T* trigger = GameObject::Create("Trigger")->AddComponent<T>();
    int fired = 0;
    // The callback holds the address of this probe, so a probe must stay where it was built and
    // not be copied or moved.
    Platform::Reactive::DisposablePtr counting = trigger->OnTrigger().Subscribe([this](auto) { ++fired; });
};

TEST_F(SkillsTargetsTest, RoutedTriggersFireOnlyForTheEventsTheirSettingsAccept) {
    auto* owner = Character("Owner");
    auto* killer = Character("Killer", Role::Killer);
    auto* survivor = Character("Survivor");

    SkillsTriggerProbe<Battle::ActiveSkillTrigger> active;
    active.trigger->Trigger();
    EXPECT_EQ(active.fired, 0) << "not attached";
    active.trigger->Attach(owner);
    active.trigger->Trigger();
    EXPECT_EQ(active.fired, 1);

    // Neither this trigger nor the heal trigger below is attached. Unlike the active trigger, they
    // fire without an owner once their settings accept the event.
    SkillsTriggerProbe<Battle::OnHitAttackSkillTrigger> hit;
    hit.trigger->fatalOnly = true;
    hit.trigger->filter.enableCharacterRoleFilter = true;
    hit.trigger->filter.characterRoles = {Role::Survivor};
    // Each of these two hits fails one condition: the first has the right role but is not fatal,
    // the second is fatal but strikes a killer.
    hit.trigger->TriggerIfNeed(survivor, false);
    hit.trigger->TriggerIfNeed(killer, true);
    EXPECT_EQ(hit.fired, 0);
    hit.trigger->TriggerIfNeed(survivor, true);
    EXPECT_EQ(hit.fired, 1);

    SkillsTriggerProbe<Battle::OnHealSkillTrigger> heal;
    heal.trigger->isDyingRecovery = true;
    heal.trigger->Trigger(false);
    EXPECT_EQ(heal.fired, 0);
    heal.trigger->Trigger(true);
    EXPECT_EQ(heal.fired, 1);
}

TEST_F(SkillsTargetsTest, AHealthTriggerFiresAtEveryChangeWhileTheTestHolds) {
    auto* owner = Character("Owner");
    SkillsTriggerProbe<Battle::HealthSkillTrigger> health;
    // The threshold is a share of full health, so 0.5 means half.
    health.trigger->isPercentage = true;
    health.trigger->value = 0.5f;
    health.trigger->Attach(owner);
    EXPECT_EQ(health.fired, 0) << "full at attach";
    owner->SetActualHp(40);
    EXPECT_EQ(health.fired, 1);
    // Health was already under the threshold, yet the count rises again: what fires is each change
    // that leaves the test true, not the crossing. The rise to 60 is a change too, but the test no
    // longer holds.
    owner->SetActualHp(30);
    EXPECT_EQ(health.fired, 2);
    owner->SetActualHp(60);
    EXPECT_EQ(health.fired, 2);
}

TEST_F(SkillsTargetsTest, AOneShotFiresAtAttachAndAPeriodicAfterItsDueTimeThenEachPeriod) {
    auto* owner = Character("Owner");
    SkillsTriggerProbe<Battle::OneShotTrigger> once;
    once.trigger->Attach(owner);
    // The extra frames show that the single firing is not repeated.
    RunFrames(5);
    EXPECT_EQ(once.fired, 1);

    SkillsTriggerProbe<Battle::PeriodicSkillTrigger> periodic;
    periodic.trigger->period = 0.5f;
    // Two seconds pass before attaching to show that the clock starts at Attach. Otherwise the
    // check after 0.9 seconds would already see firings.
    RunSeconds(2.0f);
    EXPECT_EQ(periodic.fired, 0) << "not attached";
    periodic.trigger->Attach(owner);
    RunSeconds(0.9f);
    EXPECT_EQ(periodic.fired, 0);
    // The due time is left at its default, which these checks place between 0.9 and 1.1 seconds.
    // The following second then holds two periods of 0.5, which takes the count from 1 to 3.
    RunSeconds(0.2f);
    EXPECT_EQ(periodic.fired, 1);
    RunSeconds(1.0f);
    EXPECT_EQ(periodic.fired, 3);
}

}  // namespace
}  // namespace Orvik::Testing
