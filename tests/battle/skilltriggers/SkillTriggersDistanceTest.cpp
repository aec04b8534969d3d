/*
 * Tests two triggers that watch distances while frames run and fire when their condition turns
 * true, not for as long as it holds. A test moves characters or adds terminals, runs a few frames
 * so that the change is noticed, and reads the probe's count. The counts add up, so each
 * expectation relies on the steps before it.
 */
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "src/battle/skill/DistanceToLockDeviceSkillTrigger.h"
#include "src/battle/skill/NearByCharacterSkillTrigger.h"
#include "tests/battle/skilltriggers/SkillTriggersFixture.h"

namespace Orvik::Testing {
namespace {

class SkillTriggersDistanceTest : public SkillTriggersFixture {};

TEST_F(SkillTriggersDistanceTest, ALockDeviceDistanceFiresEachTimeTheOwnerLeavesTheNearestTerminal) {
    auto* owner = Actor("Owner", Role::Survivor, {0, 0, 0});
    SkillTriggersProbe<Battle::DistanceToLockDeviceSkillTrigger> probe;
    RunFrames(3);
    EXPECT_EQ(probe.fired, 0) << "not attached";

    probe.trigger->Attach(owner);
    RunFrames(10);
    EXPECT_EQ(probe.fired, 1) << "no terminal counts as far, once";

    Terminal({5, 0, 0});
    // The owner is 5 from the first terminal and 30 from this one. Only the nearest counts, so the
    // far one must not make the trigger fire.
    Terminal({-30, 0, 0});
    RunFrames(2);
    EXPECT_EQ(probe.fired, 1) << "near the first terminal";
    // The nearest terminal is now 15 - 5 = 10 away, which is the limit itself.
    MoveTo(owner, {15, 0, 0});
    RunFrames(2);
    EXPECT_EQ(probe.fired, 2) << "exactly the distance counts as far";
    RunFrames(5);
    EXPECT_EQ(probe.fired, 2);
    // At 14 the distance is 9, which is near again. Without this return the move to 40 could not
    // fire, as the condition would have stayed true.
    MoveTo(owner, {14, 0, 0});
    RunFrames(2);
    MoveTo(owner, {40, 0, 0});
    RunFrames(2);
    EXPECT_EQ(probe.fired, 3);
}

TEST_F(SkillTriggersDistanceTest, ANearByTriggerFiresWhenAMatchingCharacterComesAndTheInverseWhenTheLastLeaves) {
    struct Case {
        const char* name;
        bool inverse;
        int atStart;       // nobody near
        int afterArrival;  // the killer in range
        int afterLeaving;  // the killer gone again
    };
    // The plain trigger fires on arrival: 0, 1, 1. The inverse one fires at once because nobody is
    // near, stays quiet on arrival and fires again on leaving: 1, 1, 2.
    for (const Case& c : {Case{"plain", false, 0, 1, 1}, Case{"inverse", true, 1, 1, 2}}) {
        SCOPED_TRACE(c.name);
        auto* owner = Actor("Owner", Role::Survivor, {0, 0, 0});
        auto* killer = Actor("Killer", Role::Killer, {20, 0, 0});
        // Stands well within the range of 5 but has the wrong role, so it must not count as near.
        Actor("Ally", Role::Survivor, {1, 0, 0});
        SkillTriggersProbe<Battle::NearByCharacterSkillTrigger> probe;
        probe.trigger->range = 5.0f;
        probe.trigger->ignoreSelf = true;
        probe.trigger->isInverse = c.inverse;
        probe.trigger->filter.enableCharacterRoleFilter = true;
        probe.trigger->filter.characterRoles = {Role::Killer};
        probe.trigger->Attach(owner);
        RunFrames(3);
        EXPECT_EQ(probe.fired, c.atStart);
        // IsAvailableInvoke tells whether the condition holds now, while fired counts how often it
        // became true.
        EXPECT_EQ(probe.trigger->IsAvailableInvoke(), c.inverse);

        MoveTo(killer, {5, 0, 0});
        RunFrames(3);
        EXPECT_EQ(probe.fired, c.afterArrival) << "at the range's edge";
        EXPECT_EQ(probe.trigger->IsAvailableInvoke(), !c.inverse);

        MoveTo(killer, {5.1f, 0, 0});
        RunFrames(3);
        EXPECT_EQ(probe.fired, c.afterLeaving);
        RunFrames(3);
        EXPECT_EQ(probe.fired, c.afterLeaving) << "not again while nothing changes";
        // Removes both actors so that they cannot affect the next row. In the inverse row "nobody
        // near" would still hold, so the false below shows that a missing owner overrides the
        // inversion.
        Platform::Core::Object::DestroyImmediate(killer->gameObject());
        Platform::Core::Object::DestroyImmediate(owner->gameObject());
        RunFrames(2);
        EXPECT_FALSE(probe.trigger->IsAvailableInvoke()) << "no owner";
    }
}

TEST_F(SkillTriggersDistanceTest, ANearByTriggerCountsTheOwnerUnlessIgnoredAndOnlyThoseSharingItsContext) {
    auto* owner = Actor("Owner", Role::Survivor, {0, 0, 0});
    SkillTriggersProbe<Battle::NearByCharacterSkillTrigger> self;
    self.trigger->range = 1.0f;
    self.trigger->Attach(owner);
    RunFrames(2);
    EXPECT_EQ(self.fired, 1) << "the owner stands within its own range";

    auto* stranger = Actor("Stranger", Role::Survivor, {0.5f, 0, 0});
    // The other character's predicate decides, not the owner's. At 0.5 the stranger is inside the
    // range of 1, so only its context keeps it out.
    stranger->AreSameContext = [](const GameObject*) { return false; };
    SkillTriggersProbe<Battle::NearByCharacterSkillTrigger> others;
    others.trigger->range = 1.0f;
    others.trigger->ignoreSelf = true;
    others.trigger->Attach(owner);
    RunFrames(2);
    EXPECT_EQ(others.fired, 0) << "the stranger does not accept the owner's context";
    // Nobody moves here: the context is asked again as frames run, so a changed answer alone is
    // enough to fire.
    stranger->AreSameContext = [](const GameObject*) { return true; };
    RunFrames(2);
    EXPECT_EQ(others.fired, 1);
}

}  // namespace
}  // namespace Orvik::Testing
