/*
 * Applies single skill effects straight to characters, with no skill or invoker between, and
 * checks that each can be given and taken back without disturbing what others have done. Privilege
 * takes the owner and then the character reached, Deprivation just the character. Most tests put
 * two effect instances on one character, since an instance has to remember its own share for the
 * results to come out right in different orders.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/body/AbstractRunnerCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/skill/CrawlSpeedSkillEffect.h"
#include "src/battle/skill/FootstepVolumeSkillEffect.h"
#include "src/battle/skill/StealthSkillEffect.h"
#include "src/battle/skill/TeleportSkillEffect.h"
#include "tests/battle/skillcontent/SkillContentFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterBehaviour;

class SkillContentEffectsTest : public SkillContentFixture {
protected:
    template <class T>
    T* Effect() {
        // A new object for each call, so two calls give two independent effects, as two
        // activations would.
        return Platform::Core::GameObject::Create("Effect")->AddComponent<T>();
    }
    static float Crawl(CharacterBehaviour* character) {
        auto* body = dynamic_cast<Battle::AbstractRunnerCharacterBody*>(character->Body());
        // Meant for characters with a runner body, such as a survivor: for another kind the cast
        // gives null. The speed read is the one for moving while dying.
        return body->runAbility.GetMovementSpeed(Battle::CharacterMovement::Dying);
    }
};

TEST_F(SkillContentEffectsTest, StealthLetsOutOnlyWhomItHid) {
    auto* hidden = Character("Hidden", Role::Survivor, {0, 0, 0});
    auto* hiding = Character("Hiding", Role::Survivor, {3, 0, 0});
    auto* effect = Effect<Battle::StealthSkillEffect>();
    effect->Privilege(hidden, hidden);
    EXPECT_TRUE(hidden->IsInStealthArea());
    // One already hiding by other means is not let out by an effect that never hid it.
    hiding->EnterStealthArea();
    effect->Deprivation(hiding);
    EXPECT_TRUE(hiding->IsInStealthArea());
    // Two effects hiding one character: it stays hidden until the last lets it out.
    auto* other = Effect<Battle::StealthSkillEffect>();
    other->Privilege(hidden, hidden);
    effect->Deprivation(hidden);
    EXPECT_TRUE(hidden->IsInStealthArea());
    other->Deprivation(hidden);
    EXPECT_FALSE(hidden->IsInStealthArea());
    // The first effect has already let go, so taking it back again must change nothing.
    effect->Deprivation(hidden);
    EXPECT_FALSE(hidden->IsInStealthArea());
}

TEST_F(SkillContentEffectsTest, TeleportStepsOnceAndNeverPastTheOwnersPlace) {
    auto* owner = Character("Owner", Role::Killer, {0, 0, 0});
    auto* first = Character("First", Role::Survivor, {3, 0, 4});
    auto* second = Character("Second", Role::Survivor, {0, 0, -8});
    auto* effect = Effect<Battle::TeleportSkillEffect>();
    effect->gap = 1.0f;
    effect->Privilege(owner, first);
    const auto at = owner->transform()->position();
    // The target is 5 m away along (0.6, 0, 0.8). Less the gap of 1 m the step is 4 m, which ends
    // at x 2.4 and z 3.2.
    EXPECT_NEAR(at.x, 2.4f, 1e-4f);
    EXPECT_NEAR(at.z, 3.2f, 1e-4f);
    effect->Privilege(owner, second);
    EXPECT_NEAR(owner->transform()->position().z, 3.2f, 1e-4f) << "one step an activation";

    auto* close = Character("Close", Role::Survivor, {0, 0, 0.5f});
    // A fresh effect is needed, because the first has spent its one step. It keeps its default
    // gap, and the check below holds only if that is at least the 0.5 m between the two.
    auto* again = Effect<Battle::TeleportSkillEffect>();
    owner->Teleport({0, 0, 0});
    again->Privilege(owner, close);
    // A distance less a larger gap is negative and would push the owner backwards; the step must
    // come to zero instead.
    EXPECT_NEAR(owner->transform()->position().z, 0.0f, 1e-4f) << "nearer than the gap: the owner stays";
}

TEST_F(SkillContentEffectsTest, CrawlSpeedsStackAndComeBackInAnyOrder) {
    auto* survivor = Character("Survivor", Role::Survivor, {0, 0, 0});
    // Read before anything is given, so the checks compare factors and do not depend on the body's
    // own speed.
    const float base = Crawl(survivor);
    auto* small = Effect<Battle::CrawlSpeedSkillEffect>();
    small->multiplier = 1.2f;
    auto* large = Effect<Battle::CrawlSpeedSkillEffect>();
    large->multiplier = 1.8f;
    small->Privilege(survivor, survivor);
    small->Privilege(survivor, survivor);
    EXPECT_NEAR(Crawl(survivor), base * 1.2f, 1e-4f) << "given twice, counted once";
    large->Privilege(survivor, survivor);
    EXPECT_NEAR(Crawl(survivor), base * 1.2f * 1.8f, 1e-4f);
    // The one given first goes first. Putting back a speed saved at the start would lose the 1.8
    // still in force; just the factor 1.2 may go.
    small->Deprivation(survivor);
    EXPECT_NEAR(Crawl(survivor), base * 1.8f, 1e-4f);
    large->Deprivation(survivor);
    EXPECT_NEAR(Crawl(survivor), base, 1e-4f);
    // A body without a crawl (a floating killer's) is left alone.
    auto* killer = Character("Killer", Role::Killer, {5, 0, 0});
    large->Privilege(killer, killer);
    // Holding nothing means that a later Deprivation has nothing to undo on this body.
    EXPECT_FALSE(large->Holds(killer));
}

// Two activations overlapping on one shipped body: the quietest holds, and each takes back only its
// own share, in any order.
TEST_F(SkillContentEffectsTest, OverlappingFootstepVolumesKeepTheQuietestAndTakeBackTheirOwn) {
    // A shipped body is needed, as the fixture's bare one has no footstep sources and would read
    // -1.
    auto* survivor = Character("Survivor", Role::Survivor, {0, 0, 0}, "Assets/Orvik/Characters/Aoi/Body");
    ASSERT_FLOAT_EQ(FootstepVolume(survivor), 1.0f);
    auto* slight = Effect<Battle::FootstepVolumeSkillEffect>();
    slight->volume = 0.7f;
    auto* quiet = Effect<Battle::FootstepVolumeSkillEffect>();
    quiet->volume = 0.1f;
    slight->Privilege(survivor, survivor);
    quiet->Privilege(survivor, survivor);
    // Given again after the quieter one, this shows that the latest does not win: the result is
    // the minimum of 0.7 and 0.1, where a product would be 0.07.
    slight->Privilege(survivor, survivor);
    EXPECT_FLOAT_EQ(FootstepVolume(survivor), 0.1f) << "the quietest holds; the two do not multiply";
    quiet->Deprivation(survivor);
    EXPECT_FLOAT_EQ(FootstepVolume(survivor), 0.7f) << "the milder one is still given, once";
    // Now the milder one leaves first, the reverse of the order above.
    quiet->Privilege(survivor, survivor);
    slight->Deprivation(survivor);
    EXPECT_FLOAT_EQ(FootstepVolume(survivor), 0.1f);
    // One gone without taking its share back leaves the body heard again.
    Platform::Core::Object::Destroy(quiet->gameObject());
    RunFrames(1);
    // The milder share was taken back before, so with the quiet effect destroyed no share is left
    // and the volume returns to full.
    EXPECT_FLOAT_EQ(FootstepVolume(survivor), 1.0f);
    // A body without footsteps (a floating killer's) is left alone.
    auto* killer = Character("Killer", Role::Killer, {5, 0, 0});
    slight->Privilege(killer, killer);
    EXPECT_FALSE(slight->Holds(killer));
}

}  // namespace
}  // namespace Orvik::Testing
