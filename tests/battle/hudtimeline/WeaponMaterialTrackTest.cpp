/*
 * Checks that a weapon material track writes the blended dissolve and alpha of its clips onto the
 * weapon its bound resolver finds. A test lays clips on the track, binds the resolver, jumps the
 * director to a time and reads the result back from two places: the dissolve keyword on the
 * renderer's material, the threshold and alpha in the weapon's property block. The binding has to
 * be in place before the evaluation, or the weapon keeps what it had. The last test leaves the
 * timeline out and calls the resolver directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "src/battle/hud/cinematics/WeaponMaterialClip.h"
#include "src/battle/hud/cinematics/WeaponMaterialResolver.h"
#include "src/battle/hud/cinematics/WeaponMaterialTrack.h"
#include "src/battle/skill/WeaponMaterial.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Timeline::DirectorUpdateMode;
using Platform::Timeline::PlayableDirector;
using Platform::Timeline::TimelineAsset;
using Timeline::WeaponMaterialClip;
using Timeline::WeaponMaterialResolver;
using Timeline::WeaponMaterialTrack;

// A weapon (one renderer) under a character, its resolver, and a director whose timeline holds
// one weapon material track; the director is moved by hand (SetTime, Evaluate).
class WeaponMaterialTrackTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* character = GameObject::Create("Character");
        auto* weaponObject = GameObject::Create("Weapon", character->transform());
        renderer = weaponObject->AddComponent<Platform::Render::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<Platform::Render::Material>(
            std::make_shared<Platform::Render::Shader>("Weapon", std::vector<std::string>{"_Color", "_BaseColor"})));
        weapon = weaponObject->AddComponent<Battle::WeaponMaterial>();
        resolver = GameObject::Create("Resolver")->AddComponent<WeaponMaterialResolver>();
        resolver->findRoot = character;

        timeline = std::make_shared<TimelineAsset>();
        track = timeline->CreateTrack<WeaponMaterialTrack>("Weapon");
        director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
        director->playOnAwake = false;
        // With manual updates and no play on awake, running frames does not advance the timeline;
        // a test changes the time through ShowAt.
        director->timeUpdateMode = DirectorUpdateMode::Manual;
        director->playableAsset = timeline;
        RunFrames(1);
    }

    // The second argument is a length, not an end: Clip(1, 2, ...) runs from 1 to 3. With the
    // default eases of 0 a clip has full weight from its start unless another clip overlaps it.
    void Clip(double start, double duration, float dissolve, float alpha, double easeIn = 0, double easeOut = 0) {
        auto clip = track->CreateClip<WeaponMaterialClip>(start, duration);
        clip->easeInDuration = easeIn;
        clip->easeOutDuration = easeOut;
        auto* asset = clip->GetAsset<WeaponMaterialClip>();
        asset->behaviour.dissolveThreshold = dissolve;
        asset->behaviour.alpha = alpha;
    }
    // The time goes in before Evaluate, which samples the track there at once, so assertions can
    // follow without running a frame.
    void ShowAt(double time) {
        director->SetTime(time);
        director->Play();
        director->Evaluate();
    }
    bool DissolveOn() const { return renderer->material()->IsKeywordEnabled("_DISSOLVE_ON"); }
    float Threshold() const { return weapon->PropertyBlock().GetFloat("_DissolveThreshold"); }
    float Alpha() const { return weapon->PropertyBlock().GetColor("_Color").a; }

    Platform::Render::MeshRenderer* renderer = nullptr;
    Battle::WeaponMaterial* weapon = nullptr;
    WeaponMaterialResolver* resolver = nullptr;
    std::shared_ptr<TimelineAsset> timeline;
    std::shared_ptr<WeaponMaterialTrack> track;
    PlayableDirector* director = nullptr;
};

struct WeaponMixCase {
    const char* name;
    double time;
    bool dissolveOn;
    float threshold;
    float alpha;
};

// Clip A [0, 2] (dissolve 0.4, alpha 1) overlaps clip B [1, 3] (dissolve 0.8, alpha 0.2), so they
// blend over [1, 2]; clip C [4, 5] has dissolve 0 and alpha 1 with a one-second ease in.
TEST_F(WeaponMaterialTrackTest, ClipsMixByTheirWeightsAtTheDirectorsTime) {
    // At 1.75 the overlap of these two is three quarters done: the threshold is 0.25 x 0.4 + 0.75
    // x 0.8 = 0.7 and the alpha 0.25 x 1 + 0.75 x 0.2 = 0.4.
    Clip(0, 2, 0.4f, 1.0f);
    Clip(1, 2, 0.8f, 0.2f);
    // The ease in lasts as long as the clip, so at 4.25 the weight is 0.25 and the alpha 0.25 x 1.
    Clip(4, 1, 0.0f, 1.0f, 1.0);
    director->SetGenericBinding(track.get(), resolver);
    // In a gap, as at 3.5, a bound track still writes: threshold and alpha go to 0 instead of
    // staying at the previous case's values.
    const WeaponMixCase cases[] = {
        {"A alone", 0.5, true, 0.4f, 1.0f},
        {"no dissolve turns the keyword off, alpha is the weight", 4.25, false, 0.0f, 0.25f},
        {"a quarter of A and three quarters of B", 1.75, true, 0.7f, 0.4f},
        {"between the clips nothing shows", 3.5, false, 0.0f, 0.0f},
        {"B at its very end still counts", 3.0, true, 0.8f, 0.2f},
    };
    // Each case follows one that left the weapon otherwise.
    for (const auto& c : cases) {
        ShowAt(c.time);
        EXPECT_EQ(DissolveOn(), c.dissolveOn) << c.name;
        EXPECT_NEAR(Threshold(), c.threshold, 1e-5) << c.name;
        EXPECT_NEAR(Alpha(), c.alpha, 1e-5) << c.name;
    }
}

TEST_F(WeaponMaterialTrackTest, WithoutAWeaponTheMaterialIsLeftAlone) {
    Clip(0, 1, 0.5f, 0.5f);
    // 0.9 differs from the clip's 0.5, so a write by the track at time 0.5, inside the clip, would
    // show.
    weapon->Dissolve(0.9f);
    weapon->EnableDissolve();

    // Unbound track.
    ShowAt(0.5);
    EXPECT_NEAR(Threshold(), 0.9f, 1e-6);
    EXPECT_TRUE(DissolveOn());

    // Bound, but the resolver looks under an object without a weapon.
    resolver->findRoot = GameObject::Create("Empty");
    // The root was swapped before the resolver had its first search, because a weapon it had
    // already found would be kept whatever the root.
    director->SetGenericBinding(track.get(), resolver);
    ShowAt(0.5);
    EXPECT_NEAR(Threshold(), 0.9f, 1e-6);
    EXPECT_TRUE(DissolveOn());
}

TEST_F(WeaponMaterialTrackTest, TheResolverFindsAnInactiveWeaponOnceAndKeepsIt) {
    // The search has to include inactive objects for this to be found.
    weapon->gameObject()->SetActive(false);
    EXPECT_EQ(resolver->Resolve(), weapon);
    EXPECT_EQ(resolver->weaponMaterialCache.get(), weapon);

    // Kept even when the weapon leaves the searched root...
    weapon->gameObject()->transform()->SetParent(nullptr);
    // A new search under the character would miss the detached weapon, so this result can come
    // only from the cache.
    EXPECT_EQ(resolver->Resolve(), weapon);
    // ...until it is destroyed; then the root is searched again.
    Platform::Core::Object::Destroy(weapon->gameObject());
    // The frame lets the destruction take effect; the fixture's weapon pointer must not be used
    // after it.
    RunFrames(1);
    EXPECT_EQ(resolver->Resolve(), nullptr);
    // A missing root gives null, just as a root without a weapon does.
    resolver->findRoot = nullptr;
    EXPECT_EQ(resolver->Resolve(), nullptr);
}

}  // namespace
}  // namespace Orvik::Testing
