/*
 * Drives AliveSurvivorsCountTrigger by changing character states and reading a probe's count of
 * firings. The trigger is expected to fire on the step from above its threshold to at or below it,
 * and at attach when the count is already there. A further firing needs a rise above the threshold
 * first. Characters outside the owner's context are left out of the count.
 */
#include <gtest/gtest.h>

#include "src/battle/skill/AliveSurvivorsCountTrigger.h"
#include "tests/battle/skilltriggers/SkillTriggersFixture.h"

namespace Orvik::Testing {
namespace {

class SkillTriggersSurvivorsTest : public SkillTriggersFixture {};

TEST_F(SkillTriggersSurvivorsTest, FiresWhenTheCountDropsToTheThresholdAndAgainAfterARecovery) {
    auto* owner = Actor("Owner", Role::Killer);
    auto* first = Actor("First");
    auto* second = Actor("Second");
    Actor("Third");
    SkillTriggersProbe<Battle::AliveSurvivorsCountTrigger> probe;
    probe.trigger->threshold = 1;
    probe.trigger->Attach(owner);
    EXPECT_EQ(probe.fired, 0) << "three up at attach";

    first->SetState(CharacterStateType::Dying);
    EXPECT_EQ(probe.fired, 0) << "two still up";
    second->SetState(CharacterStateType::Dead);
    EXPECT_EQ(probe.fired, 1) << "the second survivor down";
    // Dying already took this survivor out of the count, so Dead leaves it at one (Third) and
    // there is no new crossing.
    first->SetState(CharacterStateType::Dead);
    EXPECT_EQ(probe.fired, 1) << "already at or below";

    second->SetState(CharacterStateType::Default);
    EXPECT_EQ(probe.fired, 1) << "back to two";
    second->SetState(CharacterStateType::Dying);
    EXPECT_EQ(probe.fired, 2) << "down to one again";
}

TEST_F(SkillTriggersSurvivorsTest, FiresAtAttachWhenAlreadyAtTheThresholdAndCountsOnlyTheOwnersContext) {
    auto* owner = Actor("Owner", Role::Killer);
    Actor("Up");
    auto* down = Actor("Down");
    down->SetState(CharacterStateType::Dying);
    SkillTriggersProbe<Battle::AliveSurvivorsCountTrigger> atAttach;
    atAttach.trigger->threshold = 1;
    atAttach.trigger->Attach(owner);
    EXPECT_EQ(atAttach.fired, 1);

    // A survivor of another instance neither counts nor signals.
    auto* stranger = Actor("Stranger");
    auto* strangerObject = stranger->gameObject();
    // Replaces the owner's context test, so that the stranger's object alone is foreign to it.
    owner->AreSameContext = [strangerObject](const GameObject* object) { return object != strangerObject; };
    SkillTriggersProbe<Battle::AliveSurvivorsCountTrigger> context;
    context.trigger->threshold = 0;
    context.trigger->Attach(owner);
    stranger->SetState(CharacterStateType::Dying);
    EXPECT_EQ(context.fired, 0);
    down->SetState(CharacterStateType::Default);
    // With the stranger standing again a count over all contexts would be 3; Up and Down alone
    // give 2.
    stranger->SetState(CharacterStateType::Default);
    EXPECT_EQ(Battle::AliveSurvivorsCountTrigger::CountAlive(*owner), 2) << "the stranger is not counted";
}

}  // namespace
}  // namespace Orvik::Testing
