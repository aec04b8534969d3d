/*
 * Tests triggers driven by events: an attack, a despawn and the spawn of an immortal killer. They
 * fire inside the call that raises the event, so no frames are run before the counts are read.
 * Each accepted event adds one, and events from before Attach are not made up for later.
 */
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "src/battle/skill/NearCharacterTakenDamageSkillTrigger.h"
#include "src/battle/skill/OnDeSpawnedCharacterSkillTrigger.h"
#include "src/battle/skill/OnSpawnImmortalKillerSkillTrigger.h"
#include "tests/battle/skilltriggers/SkillTriggersFixture.h"

namespace Orvik::Testing {
namespace {

class SkillTriggersEventsTest : public SkillTriggersFixture {};

TEST_F(SkillTriggersEventsTest, AnAttackNearbyFiresOnlyForAcceptedVictimAndAttackerWithinRange) {
    auto* owner = Actor("Owner", Role::Survivor, {0, 0, 0});
    auto* killer = Actor("Killer", Role::Killer, {8, 0, 0});
    auto* near = Actor("Near", Role::Survivor, {3, 0, 0});
    auto* far = Actor("Far", Role::Survivor, {3.5f, 0, 0});
    SkillTriggersProbe<Battle::NearCharacterTakenDamageSkillTrigger> probe;
    // The range is measured to the victim and includes its edge: Near at 3 counts and Far at 3.5
    // does not, while the killer is accepted as attacker from 8 away.
    probe.trigger->range = 3.0f;
    probe.trigger->takenDamageCharacterFilter.enableCharacterRoleFilter = true;
    probe.trigger->takenDamageCharacterFilter.characterRoles = {Role::Survivor};
    probe.trigger->attackerFilter.enableCharacterRoleFilter = true;
    probe.trigger->attackerFilter.characterRoles = {Role::Killer};
    probe.trigger->Attach(owner);

    near->Attacked(killer);
    EXPECT_EQ(probe.fired, 1);
    far->Attacked(killer);
    EXPECT_EQ(probe.fired, 1) << "beyond the range";
    near->Attacked(far);
    EXPECT_EQ(probe.fired, 1) << "the attacker is no killer";
    killer->Attacked(near);
    EXPECT_EQ(probe.fired, 1) << "the victim is no survivor";
    // The attacker filter has to cope with null and reject it, although the victim alone would
    // qualify.
    near->Attacked(nullptr);
    EXPECT_EQ(probe.fired, 1) << "no attacker is never a target";

    auto* later = Actor("Later", Role::Survivor, {-2, 0, 0});
    later->Attacked(killer);
    EXPECT_EQ(probe.fired, 2) << "spawned after the attach";

    // Destroying one followed character must not break the subscriptions to the rest.
    Platform::Core::Object::DestroyImmediate(near->gameObject());
    later->Attacked(killer);
    EXPECT_EQ(probe.fired, 3) << "the others stay followed";
}

TEST_F(SkillTriggersEventsTest, DespawnAndImmortalKillerSpawnFireForTheirCharactersOnly) {
    auto* owner = Actor("Owner");
    auto* mob = Actor("Mob", Role::Mob);
    auto* survivor = Actor("Survivor");
    SkillTriggersProbe<Battle::OnDeSpawnedCharacterSkillTrigger> despawn;
    despawn.trigger->filter.enableCharacterRoleFilter = true;
    despawn.trigger->filter.characterRoles = {Role::Mob};
    SkillTriggersProbe<Battle::OnSpawnImmortalKillerSkillTrigger> immortal;
    // Unregistering from the environment is what counts as a despawn here; the object itself is
    // not destroyed.
    environment->Unregister(mob);
    Actor("Early", Role::ImmortalKiller);
    EXPECT_EQ(despawn.fired + immortal.fired, 0) << "not attached";

    despawn.trigger->Attach(owner);
    // The immortal killer called Early is already present at this point, yet the count is still 0
    // further down: only a spawn after the attach fires.
    immortal.trigger->Attach(owner);
    auto* secondMob = Actor("SecondMob", Role::Mob);
    // A despawn of the wrong role, which the Mob filter must hold back.
    environment->Unregister(survivor);
    EXPECT_EQ(despawn.fired, 0);
    environment->Unregister(secondMob);
    EXPECT_EQ(despawn.fired, 1);

    Actor("Killer", Role::Killer);
    EXPECT_EQ(immortal.fired, 0);
    Actor("Immortal", Role::ImmortalKiller);
    EXPECT_EQ(immortal.fired, 1);
}

}  // namespace
}  // namespace Orvik::Testing
