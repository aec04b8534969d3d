/*
 * Checks the skill effects that reveal characters: who shows a silhouette to whom, whether the
 * tracking goes on, and what is left once the effect is over. The usual path is to build
 * characters with Bodied, create an effect component, set its fields, call Privilege(owner,
 * target) and read the result through Shows, the trackable's flags or the effect's own lists.
 * Deprivation(target) then takes it back. A silhouette that has ended still fades for a while, so
 * the tests wait that out before expecting it gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "src/battle/body/CharacterBodySilhouette.h"
#include "src/battle/skill/ApplySilhouetteSkillEffect.h"
#include "src/battle/skill/DetectFellowSkillEffect.h"
#include "src/battle/skill/DetectKillerSkillEffect.h"
#include "src/battle/skill/DetectMobSkillEffect.h"
#include "src/battle/skill/DetectSelfSkillEffect.h"
#include "src/battle/skill/DetectSurvivorSkillEffect.h"
#include "tests/battle/skilleffects/SkillEffectsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Platform::Math::Color;

template <class T>
T* SkillEffectsDetectEffect() {
    return GameObject::Create("Effect")->AddComponent<T>();
}

class SkillEffectsDetectTest : public SkillEffectsFixture {
protected:
    // Past the fade-out of a silhouette that was completed now.
    void PastFade() { RunSeconds(Battle::CharacterBodySilhouette::FadeOutTime + 0.1f); }
    // Takes the character out of the battle first and destroys its object second, then runs frames
    // so the destruction has gone through when the test continues. The pointer must not be used
    // afterwards.
    void Despawn(CharacterBehaviour* character) {
        environment->Unregister(character);
        Platform::Core::Object::Destroy(character->gameObject());
        RunFrames(2);
    }
};

TEST_F(SkillEffectsDetectTest, ApplySilhouetteShowsEachTargetOnceAndTracksItOnlyForALocalOwner) {
    struct Case {
        const char* name;
        bool trackableForOwner;
        bool ownerLocal;
        bool tracked;
    };
    // Tracking needs both flags: trackableForOwner and an owner controlled on this peer. The
    // silhouette itself is expected in every row.
    const Case cases[] = {{"tracking for a local owner", true, true, true},
                          {"tracking for an owner on another peer", true, false, false},
                          {"no tracking", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* owner = Bodied("Owner", Role::Killer, {}, c.ownerLocal);
        auto* target = Bodied("Target");
        auto* effect = SkillEffectsDetectEffect<Battle::ApplySilhouetteSkillEffect>();
        effect->trackableForOwner = c.trackableForOwner;
        effect->infinity = true;
        effect->Privilege(owner, target);
        effect->Privilege(owner, target);  // held already: nothing more
        EXPECT_TRUE(Shows(target, owner));
        EXPECT_EQ(target->CharacterTrackable->enabledTrack, c.tracked);
        EXPECT_EQ(target->CharacterTrackable->IgnoredDistance, c.tracked);
        RunSeconds(10.0f);
        EXPECT_TRUE(Shows(target, owner)) << "an infinite silhouette lasts until taken back";
        // One Deprivation undoes both Privilege calls above, so holding is a yes or no per target
        // and not a count.
        effect->Deprivation(target);
        EXPECT_FALSE(effect->Holds(target));
        EXPECT_FALSE(target->CharacterTrackable->enabledTrack);
        PastFade();
        EXPECT_FALSE(Shows(target, owner));
        effect->Deprivation(target);  // never given: nothing
    }
}

TEST_F(SkillEffectsDetectTest, TimedSilhouettesEndByThemselves) {
    auto* owner = Bodied("Owner", Role::Killer, {}, true);
    auto* target = Bodied("Target");
    auto* killerDetect = SkillEffectsDetectEffect<Battle::DetectKillerSkillEffect>();
    killerDetect->time = 2.0f;
    killerDetect->Privilege(owner, target);
    EXPECT_TRUE(target->CharacterTrackable->enabledTrack);
    EXPECT_TRUE(target->CharacterTrackable->IgnoredDistance);
    RunSeconds(1.5f);
    EXPECT_TRUE(Shows(target, owner));
    // The 1.5 s already run plus 0.5 s reach the 2 s end; the fade-out and a 0.1 s margin come on
    // top.
    RunSeconds(0.5f + Battle::CharacterBodySilhouette::FadeOutTime + 0.1f);
    EXPECT_FALSE(Shows(target, owner));
    EXPECT_TRUE(target->CharacterTrackable->enabledTrack) << "the tracking lasts until taken back";
    killerDetect->Deprivation(target);
    EXPECT_FALSE(target->CharacterTrackable->enabledTrack);
    EXPECT_FALSE(target->CharacterTrackable->IgnoredDistance);
}

// The roles are turned round here: the owner's body carries the silhouette and each target is an
// observer, hence Shows(owner, a).
TEST_F(SkillEffectsDetectTest, DetectSelfShowsTheOwnerToEachTargetAndTracksTheOwnerUntilTakenBack) {
    auto* owner = Bodied("Owner", Role::Killer);
    auto* a = Bodied("A", Role::Survivor, {}, true);
    auto* b = Bodied("B");
    auto* effect = SkillEffectsDetectEffect<Battle::DetectSelfSkillEffect>();
    // The 3 s must outlast the PastFade below; otherwise b's silhouette would run out by its own
    // timer and its check would fail.
    effect->duration = 3.0f;
    effect->Privilege(owner, a);
    effect->Privilege(owner, b);
    EXPECT_TRUE(Shows(owner, a));
    EXPECT_TRUE(Shows(owner, b));
    EXPECT_TRUE(owner->CharacterTrackable->enabledTrack);
    EXPECT_TRUE(owner->CharacterTrackable->IgnoredDistance);
    // Taking back a alone switches off the owner's tracking, although b was given the effect too
    // and still sees the owner.
    effect->Deprivation(a);
    PastFade();
    EXPECT_FALSE(Shows(owner, a));
    EXPECT_TRUE(Shows(owner, b));
    EXPECT_FALSE(owner->CharacterTrackable->enabledTrack);

    // Left at 0, the silhouette has no length; the tracking stays on until taken back.
    auto* zero = SkillEffectsDetectEffect<Battle::DetectSelfSkillEffect>();
    zero->Privilege(owner, a);
    PastFade();
    EXPECT_FALSE(Shows(owner, a));
    EXPECT_TRUE(owner->CharacterTrackable->enabledTrack);
    zero->Deprivation(a);
    EXPECT_FALSE(owner->CharacterTrackable->enabledTrack);
}

// A target that leaves the battle is never taken back; the owner must not stay tracked for good.
TEST_F(SkillEffectsDetectTest, DetectSelfEndsTheOwnersTrackingWhenItsTargetWentFirst) {
    auto* owner = Bodied("Owner", Role::Killer);
    auto* target = Bodied("Target");
    auto* effect = SkillEffectsDetectEffect<Battle::DetectSelfSkillEffect>();
    // Far longer than the test runs, so the silhouette can only end through the effect's own
    // clean-up and not through its timer.
    effect->duration = 100.0f;
    effect->Privilege(owner, target);
    Despawn(target);
    EXPECT_TRUE(owner->CharacterTrackable->enabledTrack);
    // No Deprivation comes for the target that left, so destroying the effect is what has to
    // release the owner. A frame is run before the flags are read, to let the destruction go
    // through.
    Platform::Core::Object::Destroy(effect->gameObject());
    RunFrames(1);
    EXPECT_FALSE(owner->CharacterTrackable->enabledTrack);
    EXPECT_FALSE(owner->CharacterTrackable->IgnoredDistance);
    PastFade();
    EXPECT_FALSE(Shows(owner, nullptr)) << "a silhouette whose observer is gone would show to everybody";
}

TEST_F(SkillEffectsDetectTest, DetectSurvivorAsksTheKillerToRevealOnlyWhenThereIsOne) {
    auto* owner = Bodied("Owner");
    auto* target = Bodied("Target");
    auto* effect = SkillEffectsDetectEffect<Battle::DetectSurvivorSkillEffect>();
    effect->duration = 4.0f;
    effect->Privilege(owner, target);  // no killer: no request anywhere
    // The killer appears after the effect was created and after a first Privilege, so the effect
    // has to look for it at the time of the call. The earlier call is not made up for: exactly one
    // request arrives.
    auto* killer = Bodied("Killer", Role::Killer);
    std::vector<CharacterBehaviour::RevealRequest> requests;
    auto subscription = killer->OnRevealTarget().Subscribe([&](const auto& request) { requests.push_back(request); });
    effect->Privilege(owner, target);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, target);
    EXPECT_FLOAT_EQ(requests[0].second, 4.0f);
    subscription->Dispose();
}

// The effect is given to a character as both owner and target, and what it reveals are the other
// survivors. Only a survivor controlled on this peer gets to see them; in the other two rows
// Character() still reports the target, but nothing is shown.
TEST_F(SkillEffectsDetectTest, DetectFellowActsOnlyOnTheTargetsOwnPeer) {
    struct Case {
        const char* name;
        Role role;
        bool local;
        bool shown;
    };
    const Case cases[] = {{"the survivor's own peer", Role::Survivor, true, true},
                          {"another peer", Role::Survivor, false, false},
                          {"a local killer", Role::Killer, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* target = Bodied("Target", c.role, {}, c.local);
        auto* fellow = Bodied("Fellow");
        auto* other = Bodied("Other");
        auto* mob = Bodied("Mob", Role::Mob);
        auto* effect = SkillEffectsDetectEffect<Battle::DetectFellowSkillEffect>();
        effect->Privilege(target, target);
        EXPECT_EQ(effect->Character(), target);
        EXPECT_EQ(Shows(fellow, target), c.shown);
        EXPECT_EQ(Shows(other, target), c.shown);
        EXPECT_FALSE(Shows(mob, target));
        EXPECT_EQ(fellow->CharacterTrackable->IgnoredDistance, c.shown);
        // The optional is read only where silhouettes are shown. The order is that in which the
        // fellows were created; the target itself and the mob are not listed.
        if (c.shown) EXPECT_EQ(*effect->Targets(), (std::vector<CharacterBehaviour*>{fellow, other}));
        effect->Deprivation(target);
        EXPECT_FALSE(effect->Targets().has_value());
        EXPECT_EQ(effect->Character(), nullptr);
        EXPECT_FALSE(fellow->CharacterTrackable->IgnoredDistance);
        // All rounds share one environment, so leftovers would turn up in the next round's exact
        // Targets comparison.
        for (auto* character : {target, fellow, other, mob}) Despawn(character);
    }
}

TEST_F(SkillEffectsDetectTest, DetectFellowForTheInjuredFollowsTheirStatesUntilTakenBack) {
    auto* target = Bodied("Target", Role::Survivor, {}, true);
    auto* fellow = Bodied("Fellow");
    auto* other = Bodied("Other");
    fellow->SetState(CharacterStateType::Default);
    other->SetState(CharacterStateType::Default);
    auto* effect = SkillEffectsDetectEffect<Battle::DetectFellowSkillEffect>();
    effect->injured = true;
    effect->infinity = true;
    effect->observeSurvivorStateChange = true;
    effect->Privilege(target, target);
    // An empty list means the effect is held with nobody to show, while no value at all, as after
    // Deprivation, means it is not held.
    EXPECT_TRUE(effect->Targets()->empty());

    // The state change refreshes the list within the call: no frame runs before Targets is read.
    fellow->SetState(CharacterStateType::Dying);
    EXPECT_EQ(*effect->Targets(), std::vector<CharacterBehaviour*>{fellow});
    EXPECT_TRUE(Shows(fellow, target));
    // Someone else's silhouette on a listed fellow goes at the next refresh that finds it standing.
    fellow->ApplySilhouette(other, Color::red(), 100.0f);

    fellow->SetState(CharacterStateType::Default);
    EXPECT_TRUE(effect->Targets()->empty());
    PastFade();
    EXPECT_FALSE(Shows(fellow, target));
    // This silhouette had 100 s to run, so only the refresh can have removed it. It belongs to a
    // different observer, which shows that the clearing goes by the fellow and not by who is
    // looking.
    EXPECT_FALSE(Shows(fellow, other)) << "every silhouette of a previous target is cleared";

    effect->Deprivation(target);
    other->SetState(CharacterStateType::Dying);
    EXPECT_FALSE(Shows(other, target)) << "no refresh after it was taken back";
    EXPECT_FALSE(effect->Targets().has_value());
}

TEST_F(SkillEffectsDetectTest, DetectFellowSkipsAFellowThatLeftTheBattle) {
    auto* target = Bodied("Target", Role::Survivor, {}, true);
    auto* gone = Bodied("Gone");
    auto* stays = Bodied("Stays");
    auto* effect = SkillEffectsDetectEffect<Battle::DetectFellowSkillEffect>();
    effect->observeSurvivorStateChange = true;
    effect->Privilege(target, target);
    ASSERT_EQ(effect->Targets()->size(), 2u);
    // Despawn alone has to drop the character from Targets, as no SetState has been called yet to
    // cause a refresh. The refresh further down must then work without the destroyed object.
    Despawn(gone);
    EXPECT_EQ(*effect->Targets(), std::vector<CharacterBehaviour*>{stays});
    stays->SetState(CharacterStateType::Dying);  // a refresh over the kept list
    EXPECT_EQ(*effect->Targets(), std::vector<CharacterBehaviour*>{stays});
    effect->Deprivation(target);
    EXPECT_TRUE(effect->Silhouettes().empty());
}

TEST_F(SkillEffectsDetectTest, DetectMobShowsTheMobsInRangeAndMarksThemSensedOnTheSurvivorsPeer) {
    struct Case {
        const char* name;
        Role role;
        bool local;
        int shown;
        int sensed;
    };
    // Showing and sensing part ways in the middle row: another peer still gets both silhouettes
    // but no OnSilhouetteDetected, while a killer gets neither.
    const Case cases[] = {{"the survivor's own peer", Role::Survivor, true, 2, 2},
                          {"another peer", Role::Survivor, false, 2, 0},
                          {"a killer", Role::Killer, true, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* target = Bodied("Target", c.role, {}, c.local);
        auto* near = Bodied("Near", Role::Mob, {0, 0, 5});
        // With a range of 10 the limit itself counts: the mob at 10 is shown and the one at 10.5
        // is not. The survivor at distance 1 is well within range and is left out for its role.
        auto* edge = Bodied("Edge", Role::Mob, {0, 0, 10});
        auto* far = Bodied("Far", Role::Mob, {0, 0, 10.5f});
        auto* survivor = Bodied("Survivor", Role::Survivor, {0, 0, 1});
        int sensed = 0;
        int undetected = 0;
        std::vector<Platform::Reactive::DisposablePtr> keep;
        for (auto* mob : {near, edge, far}) {
            keep.push_back(mob->OnSilhouetteDetected().Subscribe([&](float time) {
                EXPECT_FLOAT_EQ(time, 3.0f);
                ++sensed;
            }));
            keep.push_back(mob->OnSilhouetteUndetected().Subscribe([&](Platform::Reactive::Unit) { ++undetected; }));
        }
        auto* effect = SkillEffectsDetectEffect<Battle::DetectMobSkillEffect>();
        effect->range = 10.0f;
        effect->time = 3.0f;
        effect->Privilege(target, target);
        EXPECT_EQ(static_cast<int>(effect->Silhouettes().size()), c.shown);
        EXPECT_EQ(Shows(near, target), c.shown > 0);
        EXPECT_EQ(Shows(edge, target), c.shown > 0);
        EXPECT_FALSE(Shows(far, target));
        EXPECT_FALSE(Shows(survivor, target));
        EXPECT_EQ(sensed, c.sensed);
        effect->Deprivation(target);
        // Compared with shown and not with sensed: the middle row expects 2 ends although it
        // counted 0 detections.
        EXPECT_EQ(undetected, c.shown) << "the end is announced on every peer";
        EXPECT_FALSE(effect->DetectedCharacters().has_value());
        keep.clear();
        for (auto* character : {target, near, edge, far, survivor}) Despawn(character);
    }
}

TEST_F(SkillEffectsDetectTest, DetectMobSkipsAMobDespawnedWhileShown) {
    auto* target = Bodied("Target", Role::Survivor, {}, true);
    auto* gone = Bodied("Gone", Role::Mob, {0, 0, 2});
    auto* stays = Bodied("Stays", Role::Mob, {0, 0, 3});
    int undetected = 0;
    auto subscription = stays->OnSilhouetteUndetected().Subscribe([&](Platform::Reactive::Unit) { ++undetected; });
    auto* effect = SkillEffectsDetectEffect<Battle::DetectMobSkillEffect>();
    effect->infinity = true;
    effect->Privilege(target, target);
    ASSERT_EQ(effect->DetectedCharacters()->size(), 2u);
    EXPECT_TRUE(std::isinf(effect->Silhouettes().front()->SimpleTimer().EndAt()));
    // One of the two detected mobs goes while the effect is held. Deprivation must still reach the
    // other, which announces its end once, and leave no silhouette behind.
    Despawn(gone);
    effect->Deprivation(target);
    EXPECT_EQ(undetected, 1);
    EXPECT_TRUE(effect->Silhouettes().empty());
    subscription->Dispose();
}

}  // namespace
}  // namespace Orvik::Testing
