/*
 * Tests two triggers that watch other characters: one fires when a killer becomes spotted, the
 * other when a matching character is in a chosen state. Each keeps a flag, spotting or satisfied,
 * and fires when it turns true, so the flag must fall back to false before the trigger can fire
 * again. The tests change the world, run a few frames and compare the running count.
 */
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "src/battle/skill/OnSpotKillerSkillTrigger.h"
#include "src/battle/skill/OtherCharacterStateSkillTrigger.h"
#include "src/battle/world/CharacterTrackable.h"
#include "tests/battle/skilltriggers/SkillTriggersFixture.h"

namespace Orvik::Testing {
namespace {

class SkillTriggersSightTest : public SkillTriggersFixture {
protected:
    // A track the killer shows to survivors at any distance, off until enabled.
    static Battle::CharacterTrackable* SightTrack(CharacterBehaviour* killer) {
        auto* trackable = killer->gameObject()->AddComponent<Battle::CharacterTrackable>();
        trackable->target = killer;
        trackable->showableRole = {Role::Survivor};
        // With distance ignored and survivors allowed, enabledTrack is the one switch the tests
        // need to show or hide the killer.
        trackable->IgnoredDistance = true;
        trackable->enabledTrack = false;
        killer->CharacterTrackable = trackable;
        return trackable;
    }
};

TEST_F(SkillTriggersSightTest, SpottingFiresWhenItTurnsTrueForEachOfItsReasons) {
    auto* owner = Actor("Owner");
    auto* killer = Actor("Killer", Role::Killer);
    auto* track = SightTrack(killer);
    SkillTriggersProbe<Battle::OnSpotKillerSkillTrigger> probe;
    probe.trigger->Attach(owner);
    // The killer was there before the attach, so its track must be found at once, before a frame
    // has run.
    EXPECT_EQ(probe.trigger->KillerTrackable.get(), track);
    RunFrames(2);
    EXPECT_EQ(probe.fired, 0);

    track->enabledTrack = true;
    RunFrames(2);
    EXPECT_EQ(probe.fired, 1) << "the track shows";
    // Each reason is taken away before the next is tried. Otherwise spotting would stay true and
    // the next reason could not raise the count.
    track->enabledTrack = false;
    RunFrames(2);

    killer->SetState(CharacterStateType::Possessing);
    RunFrames(2);
    EXPECT_EQ(probe.fired, 2) << "possessing with no mimic";
    // The killer stays in Possessing from here on, so it is the mimic's presence alone that turns
    // the flag off.
    auto* mimic = Actor("Mimic", Role::MimicSurvivor);
    RunFrames(2);
    EXPECT_FALSE(probe.trigger->spotting.Value()) << "a mimic hides the possession";
    mimic->IsOffensive = true;
    RunFrames(2);
    EXPECT_EQ(probe.fired, 3) << "an offensive mimic";
    // A mimic that is not offensive hides the possession again, which leaves the immortal killer
    // as the only reason in the next step.
    mimic->IsOffensive = false;
    RunFrames(2);

    auto* immortal = Actor("Immortal", Role::ImmortalKiller);
    RunFrames(2);
    EXPECT_EQ(probe.fired, 4) << "an immortal killer spawned";
    RunFrames(30);
    EXPECT_EQ(probe.fired, 4) << "not again while it exists";
    // The possession is still hidden by the mimic, so the flag falls once the immortal killer is
    // gone.
    Platform::Core::Object::DestroyImmediate(immortal->gameObject());
    RunFrames(2);
    EXPECT_FALSE(probe.trigger->spotting.Value());
}

TEST_F(SkillTriggersSightTest, AKillerComingLaterBringsItsTrackAndAGoneTrackIsNeverTouched) {
    auto* owner = Actor("Owner");
    SkillTriggersProbe<Battle::OnSpotKillerSkillTrigger> probe;
    probe.trigger->Attach(owner);
    RunFrames(2);
    EXPECT_EQ(probe.fired, 0) << "no killer: nothing computed";

    auto* killer = Actor("Killer", Role::Killer);
    // The track is added after both the attach and the killer's spawn, so the trigger has to pick
    // it up while frames run.
    auto* track = SightTrack(killer);
    track->enabledTrack = true;
    RunFrames(2);
    EXPECT_EQ(probe.fired, 1) << "the later killer's track counts";

    // The killer lets go of its track; the trigger's handle outlives it.
    killer->CharacterTrackable = nullptr;
    // Only the track is destroyed and its killer lives on. The trigger's handle must then read as
    // null, and spotting must fall to false.
    Platform::Core::Object::DestroyImmediate(track);
    RunFrames(2);
    EXPECT_FALSE(probe.trigger->spotting.Value());
    EXPECT_EQ(probe.trigger->KillerTrackable.get(), nullptr);
    // Losing the killer as well must not fire either, so the count stays at 1.
    Platform::Core::Object::DestroyImmediate(killer->gameObject());
    RunFrames(2);
    EXPECT_EQ(probe.fired, 1);
}

TEST_F(SkillTriggersSightTest, AnOtherCharacterStateFiresOnceForTheFirstAndSkipsTheDestroyed) {
    auto* owner = Actor("Owner");
    auto* first = Actor("First");
    auto* killer = Actor("Killer", Role::Killer);
    SkillTriggersProbe<Battle::OtherCharacterStateSkillTrigger> probe;
    probe.trigger->targetState = CharacterStateType::Stun;
    probe.trigger->ignoreSelf = true;
    probe.trigger->filter.enableCharacterRoleFilter = true;
    probe.trigger->filter.characterRoles = {Role::Survivor};
    first->SetState(CharacterStateType::Stun);
    RunFrames(2);
    EXPECT_EQ(probe.fired, 0) << "not attached: an empty list";

    // Takes the stun back before the attach, so that the count of 0 further down is not disturbed
    // by this character.
    first->SetState(CharacterStateType::Default);
    probe.trigger->Attach(owner);
    // The owner is a survivor and passes the role filter, so only ignoreSelf keeps it out; the
    // killer is kept out only by the filter.
    owner->SetState(CharacterStateType::Stun);
    killer->SetState(CharacterStateType::Stun);
    RunFrames(2);
    EXPECT_EQ(probe.fired, 0) << "the owner is ignored, the killer filtered out";

    auto* later = Actor("Later");
    later->SetState(CharacterStateType::Stun);
    RunFrames(2);
    EXPECT_EQ(probe.fired, 1) << "a character spawned after the attach";
    // The flag is already true because of Later, so a second match changes nothing.
    first->SetState(CharacterStateType::Stun);
    RunFrames(2);
    EXPECT_EQ(probe.fired, 1) << "a second one while the first stays";

    // Both are destroyed while still stunned, so the flag can fall only if destroyed characters
    // are dropped from the check.
    Platform::Core::Object::DestroyImmediate(later->gameObject());
    Platform::Core::Object::DestroyImmediate(first->gameObject());
    RunFrames(2);
    EXPECT_FALSE(probe.trigger->satisfied.Value()) << "the destroyed no longer count";
    // The list holds the followed characters whether or not they match: the ignored owner and the
    // filtered killer remain, and the two destroyed ones are gone.
    EXPECT_EQ(probe.trigger->targetCharacters.size(), 2u) << "owner and killer are kept";
    auto* again = Actor("Again");
    // Fires again only because the flag fell to false in between.
    again->SetState(CharacterStateType::Stun);
    RunFrames(2);
    EXPECT_EQ(probe.fired, 2);
}

}  // namespace
}  // namespace Orvik::Testing
