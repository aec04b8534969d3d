/*
 * Covers when a tracker shows to an observer and in which colour. The first tests pin the base
 * rule on a bare Trackable: enabled flag, role, distance, and the observer's sight when the eye is
 * used. Later ones build characters through the factory and drive the states the special kinds
 * depend on, such as dying, carrying the treasure, having a silhouette or being controlled here.
 * The last two link trackers to stage objects and to the ring that registers them. Most tests
 * first see a tracker show and then change one thing, so that a false result can be put down to
 * that change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/world/CharacterTrackable.h"
#include "src/battle/world/CharacterTrackableFactory.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/MobTrackable.h"
#include "src/battle/world/OnDetectedSensingCharacterTrackable.h"
#include "src/battle/world/OnDyingSurvivorTrackable.h"
#include "src/battle/world/OnUnlockedLockDeviceTrackable.h"
#include "src/battle/world/OnValidExitTrackable.h"
#include "src/battle/world/TreasureTrackable.h"
#include "tests/battle/trackables/TrackablesStage.h"

namespace Orvik::Testing {
namespace {

using Role = InGameCharacterRole;

class TrackablesShowTest : public TrackablesStageFixture {
protected:
    // Sets the position before adding the component, so the tracker finds its object already in
    // place. The object has no character behind it, and whatever target the kind needs is left for
    // the test to set.
    template <class T>
    T* Place(const Vector3& position) {
        auto* go = GameObject::Create("Tracked");
        go->transform()->SetPosition(position);
        return go->AddComponent<T>();
    }
    // Returns the match that comes after skip earlier ones, or null. The counter drops only on a
    // match, because the && stops before skip-- for other kinds: with skip 1 on a mob, the first
    // MobTrackable lowers it to 0 and the second is returned.
    template <class T>
    T* TrackerOf(const Battle::CharacterBehaviour& character, int skip = 0) {
        for (auto* trackable : TrackersOf(character))
            if (auto* kind = dynamic_cast<T*>(trackable); kind && skip-- == 0) return kind;
        return nullptr;
    }
};

TEST_F(TrackablesShowTest, TheHudColourIsClampedAndRoundsHalvesToEven) {
    auto* trackable = Place<Battle::Trackable>({});
    // Each channel is scaled by 255: 2.5 goes to the even 2 and 3.5 to the even 4, while -0.2 and
    // 1.7 are clamped to 0 and 255.
    trackable->defaultColor = {2.5f / 255.0f, 3.5f / 255.0f, -0.2f, 1.7f};
    EXPECT_EQ(trackable->HudColor(), (Color32{2, 4, 0, 255}));
    // Halves again, 140.5 to 140 and 141.5 to 142, then ordinary rounding: 0.25 gives 63.75 and so
    // 64, 0.75 gives 191.25 and so 191.
    trackable->defaultColor = {140.5f / 255.0f, 141.5f / 255.0f, 0.25f, 0.75f};
    EXPECT_EQ(trackable->HudColor(), (Color32{140, 142, 64, 191}));
}

// The base rule at (0, 0, 10) seen from the origin: enabled, the role test and the distance test.
TEST_F(TrackablesShowTest, TheBaseRuleNeedsTheFlagTheRoleAndTheDistance) {
    struct Case {
        const char* what;
        bool enabled;
        std::vector<Role> roles;
        bool ignoredRole;
        float distance;
        bool ignoredDistance;
        bool shows;
    };
    // The first row sits exactly on the limit, 10 units away with a range of 10, and shows, so the
    // comparison includes the limit; 9.9 is just short. The last row ignores the distance with a
    // range of 0.
    const Case cases[] = {
        {"within reach", true, {Role::Killer}, false, 10.0f, false, true},
        {"switched off", false, {Role::Killer}, false, 10.0f, false, false},
        {"another role", true, {Role::Survivor}, false, 10.0f, false, false},
        {"any role", true, {}, true, 10.0f, false, true},
        {"too far", true, {Role::Killer}, false, 9.9f, false, false},
        {"at any distance", true, {Role::Killer}, false, 0.0f, true, true},
    };
    auto* killer = Make(Role::Killer);
    auto* trackable = Place<Battle::Trackable>({0, 0, 10});
    // One tracker serves all rows, so each row writes all five fields and nothing carries over
    // from the row before.
    for (const auto& c : cases) {
        trackable->enabledTrack = c.enabled;
        trackable->showableRole = c.roles;
        trackable->IgnoredRole = c.ignoredRole;
        trackable->showableDistance = c.distance;
        trackable->IgnoredDistance = c.ignoredDistance;
        EXPECT_EQ(trackable->IsShowableTrack(killer), c.shows) << c.what;
    }
    // The last row left the tracker enabled, showing to killers at any distance, so the missing
    // observer is what makes this false.
    EXPECT_FALSE(trackable->IsShowableTrack(nullptr));
}

TEST_F(TrackablesShowTest, WithTheEyeTheLimitIsTheObserversCorrectedSightRange) {
    auto* killer = Make(Role::Killer);
    killer->Body()->EyeFieldOfView()->maxDistance = 20.0f;
    auto* near = Place<Battle::Trackable>({0, 0, 20});
    auto* far = Place<Battle::Trackable>({0, 0, 29});
    for (auto* trackable : {near, far}) {
        trackable->showableRole = {Role::Killer};
        // Wide enough to admit both trackers if the range were still used, so the refusal at 29
        // units can only come from the eye.
        trackable->showableDistance = 100.0f;
        trackable->useCharacterEye = true;
    }
    EXPECT_TRUE(near->IsShowableTrack(killer));
    EXPECT_FALSE(far->IsShowableTrack(killer)) << "the eye decides, not the 100 units";
    // Stretches the sight from 20 to 30 units, which takes in the tracker at 29. The limit is
    // worked out at the time of the call, not stored when the tracker was set up.
    killer->EyeParameterCorrection().AddMultiplier(1, 1.5f);
    EXPECT_TRUE(far->IsShowableTrack(killer));
}

// Trackers of the character played here never show to its own player.
TEST_F(TrackablesShowTest, ACharacterPlayedHereNeverShowsItsOwnTrackers) {
    auto* survivor = Make(Role::Survivor, {0, 0, 5});
    Battle::CharacterTrackableFactory().Create(survivor);
    auto* other = Make(Role::Survivor);
    auto* own = survivor->CharacterTrackable;
    own->enabledTrack = true;
    auto* dying = TrackerOf<Battle::OnDyingSurvivorTrackable>(*survivor);
    auto* treasure = TrackerOf<Battle::TreasureTrackable>(*survivor);
    survivor->SetTreasure(true);
    survivor->SetState(CharacterStateType::Dying);
    // All three show to this observer first. The observer does not change below, so what hides
    // them is the control flag of the character they belong to, not who is looking.
    EXPECT_TRUE(own->IsShowableTrack(other));
    EXPECT_TRUE(dying->IsShowableTrack(other));
    EXPECT_TRUE(treasure->IsShowableTrack(other));

    survivor->SetControlEnabled(true);
    EXPECT_FALSE(own->IsShowableTrack(other));
    EXPECT_FALSE(dying->IsShowableTrack(other));
    EXPECT_FALSE(treasure->IsShowableTrack(other));
}

TEST_F(TrackablesShowTest, ADyingSurvivorShowsToSurvivorsAtAnyDistanceWhileDying) {
    // Far beyond the 20 units an eye sees here, so showing at all proves that the distance plays
    // no part.
    auto* survivor = Make(Role::Survivor, {0, 0, 500});
    Battle::CharacterTrackableFactory().Create(survivor);
    auto* dying = TrackerOf<Battle::OnDyingSurvivorTrackable>(*survivor);
    auto* friendly = Make(Role::Survivor);
    auto* killer = Make(Role::Killer);
    EXPECT_FALSE(dying->IsShowableTrack(friendly));
    survivor->SetState(CharacterStateType::Dying);
    EXPECT_TRUE(dying->IsShowableTrack(friendly));
    // The killer is refused by the role list, which for this tracker holds only survivors.
    EXPECT_FALSE(dying->IsShowableTrack(killer));
    survivor->SetState(CharacterStateType::Default);
    EXPECT_FALSE(dying->IsShowableTrack(friendly));
}

TEST_F(TrackablesShowTest, TheCarriedTreasureShowsToEveryoneUntilItsCarrierEscapes) {
    auto* survivor = Make(Role::Survivor, {0, 0, 500});
    Battle::CharacterTrackableFactory().Create(survivor);
    auto* treasure = TrackerOf<Battle::TreasureTrackable>(*survivor);
    auto* killer = Make(Role::Killer);
    EXPECT_FALSE(treasure->enabledTrack) << "follows the carried flag from its current value";
    EXPECT_FALSE(treasure->IsShowableTrack(killer));
    survivor->SetTreasure(true);
    EXPECT_TRUE(treasure->IsShowableTrack(killer));
    // The survivor still has the treasure here, so the escape alone hides the tracker.
    survivor->SetState(CharacterStateType::Escaped);
    EXPECT_FALSE(treasure->IsShowableTrack(killer));
    // Back to a state that does not hide it before the treasure is taken away, so that the next
    // check depends on the carried flag only.
    survivor->SetState(CharacterStateType::Default);
    survivor->SetTreasure(false);
    EXPECT_FALSE(treasure->IsShowableTrack(killer));

    // Placed without a carrier and with nothing configured: the kind by itself ignores role and
    // distance, and with no carrier there is no flag or escape to wait for.
    auto* lying = Place<Battle::TreasureTrackable>({0, 0, 900});
    EXPECT_TRUE(lying->IsShowableTrack(killer)) << "a treasure on the stage shows to every role at any distance";
    EXPECT_TRUE(lying->IsShowableTrack(survivor));
}

TEST_F(TrackablesShowTest, TheKillerTrackerShowsAtDistanceZeroUnlessTheDistanceIsIgnored) {
    auto* killer = Make(Role::Killer, {0, 0, 40});
    Battle::CharacterTrackableFactory().Create(killer);
    auto* tracker = killer->CharacterTrackable;
    auto* survivor = Make(Role::Survivor);
    EXPECT_FALSE(tracker->IsShowableTrack(survivor)) << "off until a detection switches it on";
    tracker->enabledTrack = true;
    // The range is 0 and the survivor is 40 units away, so the enabled flag does not suffice.
    EXPECT_FALSE(tracker->IsShowableTrack(survivor));
    tracker->IgnoredDistance = true;
    EXPECT_TRUE(tracker->IsShowableTrack(survivor));
    tracker->IgnoredDistance = false;
    // Moves the killer onto the survivor. A distance of 0 passes a range of 0, since the limit
    // itself counts as within reach.
    killer->transform()->SetPosition({0, 0, 0});
    EXPECT_TRUE(tracker->IsShowableTrack(survivor)) << "enabled alone, it shows only at distance 0";
}

TEST_F(TrackablesShowTest, ASensedSurvivorShowsToTheKillerSideWhileItsSilhouetteShows) {
    auto* survivor = Make(Role::Survivor, {0, 0, 300});
    Battle::CharacterTrackableFactory().Create(survivor);
    auto* sensed = TrackerOf<Battle::OnDetectedSensingCharacterTrackable>(*survivor);
    auto* killer = Make(Role::Killer);
    auto* ally = Make(Role::Survivor);
    // This asks only whether the target is of a kind that can be sensed. It is true before any
    // silhouette exists; the silhouette is a separate condition, held per observer.
    EXPECT_TRUE(sensed->IsTargetTrackable());
    EXPECT_FALSE(sensed->IsShowableTrack(killer)) << "no silhouette for the killer yet";
    survivor->ApplySilhouette(killer, Platform::Math::Color::red(), 5.0f);
    EXPECT_TRUE(sensed->IsShowableTrack(killer));
    // Gives the ally a silhouette of its own, so the refusal comes from the role list and not from
    // a missing silhouette.
    survivor->ApplySilhouette(ally, Platform::Math::Color::red(), 5.0f);
    EXPECT_FALSE(sensed->IsShowableTrack(ally)) << "never to survivors";

    // An immortal killer's sensing tracker never shows: the kind shows survivors only.
    auto* immortal = Make(Role::ImmortalKiller, {0, 0, 3});
    Battle::CharacterTrackableFactory().Create(immortal);
    auto* immortalSensed = TrackerOf<Battle::OnDetectedSensingCharacterTrackable>(*immortal);
    // The factory's tracker on an immortal killer is enabled, lists survivors and ignores
    // distance, and the ally now has its silhouette. The kind of target is the one condition left
    // to fail.
    immortal->ApplySilhouette(ally, Platform::Math::Color::red(), 5.0f);
    EXPECT_FALSE(immortalSensed->IsTargetTrackable());
    EXPECT_FALSE(immortalSensed->IsShowableTrack(ally));
}

TEST_F(TrackablesShowTest, AMobTakesTheColourOfTheHighestMoodThresholdAtOrBelowItsMood) {
    struct Case {
        float mood;
        Color32 color;
    };
    // The fixture's thresholds are 0.2, 0.5 and 0.8. Each is tried at its exact value, which
    // already takes the new colour, and at or near the top of its span: 0.49 still gives the
    // colour of 0.2, and 0.79 that of 0.5.
    const Case cases[] = {
        {0.2f, {0, 255, 0, 255}},  {0.49f, {0, 255, 0, 255}}, {0.5f, {255, 200, 0, 255}},
        {0.79f, {255, 200, 0, 255}}, {0.8f, {255, 0, 0, 128}}, {1.0f, {255, 0, 0, 128}},
    };
    auto* mob = Make(Role::Mob);
    Battle::CharacterTrackableFactory().Create(mob);
    auto* tracker = TrackerOf<Battle::MobTrackable>(*mob);
    // The mood is read from the brain, which a mob from Make does not have yet. The value given
    // here is replaced in the loop.
    GiveBrain(mob, 0.0f);
    for (const auto& c : cases) {
        mob->Brain()->mood = Battle::Mood(c.mood);
        EXPECT_EQ(tracker->HudColor(), c.color) << c.mood;
    }
    mob->Brain()->mood = Battle::Mood(0.1f);
    tracker->defaultColor = Platform::Math::Color::white();
    EXPECT_EQ(tracker->HudColor(), (Color32{255, 255, 255, 255})) << "below every threshold: its own colour";
}

TEST_F(TrackablesShowTest, AMobShowsWithinItsSightToTheKillerSideUntilItGoesDown) {
    auto* mob = Make(Role::Mob, {0, 0, 15});
    Battle::CharacterTrackableFactory().Create(mob);
    // Relies on the factory's order: the first MobTrackable is for the killer side and starts
    // enabled, the second is for survivors and starts off.
    auto* forKillers = TrackerOf<Battle::MobTrackable>(*mob);
    auto* forSurvivors = TrackerOf<Battle::MobTrackable>(*mob, 1);
    auto* killer = Make(Role::Killer);
    auto* survivor = Make(Role::Survivor);
    EXPECT_TRUE(forKillers->IsShowableTrack(killer));
    EXPECT_FALSE(forSurvivors->IsShowableTrack(survivor)) << "off until switched on";
    forSurvivors->enabledTrack = true;
    EXPECT_TRUE(forSurvivors->IsShowableTrack(survivor));
    // Both trackers showed just before, so going down overrides the enabled flag, role and
    // distance alike.
    mob->SetState(CharacterStateType::Dying);
    EXPECT_FALSE(forKillers->IsShowableTrack(killer));
    EXPECT_FALSE(forSurvivors->IsShowableTrack(survivor));
}

TEST_F(TrackablesShowTest, StageTrackersFollowTheTowerAndTheExit) {
    // Made before the frame runs, because the exit tracker takes the valid exit from this ring.
    auto* ring = MakeRing();
    auto* survivor = Make(Role::Survivor);
    auto* device = GameObject::Create("Tower")->AddComponent<Battle::LockDeviceBehaviour>();
    auto* unlocked = Place<Battle::OnUnlockedLockDeviceTrackable>({0, 0, 5});
    unlocked->target = device;
    unlocked->IgnoredRole = true;
    unlocked->showableDistance = 10.0f;
    auto* exit = Place<Battle::OnValidExitTrackable>({0, 0, 800});
    exit->showableRole = {Role::Survivor};
    // Target, roles and range are set before this first frame, so the trackers start with them in
    // place.
    RunFrames(1);
    EXPECT_FALSE(unlocked->IsShowableTrack(survivor));
    device->Unlock();
    EXPECT_TRUE(unlocked->IsShowableTrack(survivor));

    // Nothing in this test sets the flag; the exit tracker turns it on for itself, which is what
    // lets it show from 800 units.
    EXPECT_TRUE(exit->IgnoredDistance);
    EXPECT_FALSE(exit->IsShowableTrack(survivor));
    ring->SetValidExit(true);
    EXPECT_TRUE(exit->IsShowableTrack(survivor));
    ring->SetValidExit(false);
    EXPECT_FALSE(exit->IsShowableTrack(survivor));
}

TEST_F(TrackablesShowTest, TrackersRegisterOnTheirFirstFrameAndLeaveWhenDestroyed) {
    // Has its first frame while no ring exists. It is not picked up when a ring appears later, so
    // a ring must be there before a tracker's first frame.
    auto* early = Place<Battle::Trackable>({});
    RunFrames(1);
    auto* ring = MakeRing();
    auto* trackable = Place<Battle::Trackable>({});
    EXPECT_FALSE(ring->IsRegistered(trackable));
    RunFrames(1);
    EXPECT_TRUE(ring->IsRegistered(trackable));
    EXPECT_FALSE(ring->IsRegistered(early)) << "no registry when it started";
    Platform::Core::Object::Destroy(trackable->gameObject());
    RunFrames(1);
    // Zero also confirms that the early tracker, still alive at this point, was never counted.
    EXPECT_EQ(ring->RegisteredCount(), 0u);

    // Without a registry a tracker comes and goes with no effect.
    Platform::Core::Object::Destroy(ring->gameObject());
    RunFrames(1);
    auto* alone = Place<Battle::Trackable>({});
    RunFrames(1);
    Platform::Core::Object::Destroy(alone->gameObject());
    // No expectation follows: the test passes if these removals and the last frame run through
    // without a registry.
    Platform::Core::Object::Destroy(early->gameObject());
    RunFrames(1);
}

}  // namespace
}  // namespace Orvik::Testing
