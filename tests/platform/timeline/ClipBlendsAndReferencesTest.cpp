/*
 * Checks two small pieces of the timeline: how neighbouring clips on a track blend, and how named
 * references find their objects. The blend tests need no engine; they build a TrackAsset, call
 * UpdateBlends and read the durations it stored on the clips. The reference tests run in the
 * engine fixture, because they need live objects, components and a frame in which a destroyed
 * object goes away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/animation/Playable.h"
#include "platform/core/GameObject.h"
#include "platform/timeline/ExposedReference.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineBehaviour.h"
#include "platform/timeline/TrackAsset.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::Timeline;
using Platform::Core::GameObject;

class BlendTestAsset : public PlayableAsset {
public:
    explicit BlendTestAsset(ClipCaps c = ClipCaps::Blending) : caps(c) {}
    ClipCaps caps;
    ClipCaps clipCaps() const override { return caps; }
    Playable CreatePlayable(const PlayableGraph& graph, Platform::Core::GameObject*) override {
        return Platform::Animation::ScriptPlayable<TimelineBehaviour>::Create(graph);
    }
};

// The two blend values belong to the facing sides: the end of the first clip and the start of the
// second.
struct BlendCase {
    const char* name;
    double secondStart, secondDuration;
    ClipCaps secondCaps;
    double firstBlendOut, secondBlendIn;
};

// The first clip spans [0, 2]; the second is placed as each case says.
TEST(ClipBlendsTest, OnlyOverlapsOfTwoBlendingClipsBlend) {
    const BlendCase cases[] = {
        {"overlapping blenders blend over the overlap", 1.5, 2, ClipCaps::Blending, 0.5, 0.5},
        {"one that cannot blend keeps both unblended", 1.5, 2, ClipCaps::SpeedMultiplier, 0, 0},
        {"one inside the other has no end to blend to", 0.5, 1, ClipCaps::Blending, 0, 0},
        {"touching clips do not overlap", 2, 1, ClipCaps::Blending, 0, 0},
    };
    // With the first clip ending at 2 and the second starting at 1.5, both facing sides get 0.5. A
    // second clip over [0.5, 1.5] ends before the first does, so neither side blends.
    for (const auto& c : cases) {
        TrackAsset track;
        // Created out of order: blends follow the start times.
        auto second = track.CreateClip(std::make_shared<BlendTestAsset>(c.secondCaps), c.secondStart, c.secondDuration);
        auto first = track.CreateClip(std::make_shared<BlendTestAsset>(), 0, 2);
        track.UpdateBlends();
        EXPECT_DOUBLE_EQ(first->blendOutDuration, c.firstBlendOut) << c.name;
        EXPECT_DOUBLE_EQ(second->blendInDuration, c.secondBlendIn) << c.name;
        // The outer sides have no neighbour and must stay at zero.
        EXPECT_DOUBLE_EQ(first->blendInDuration + second->blendOutDuration, 0) << c.name;
    }
}

TEST(ClipBlendsTest, ABlendReplacesTheEaseOnItsSideAndTheClipTakesItsAssetsName) {
    TrackAsset track;
    auto asset = std::make_shared<BlendTestAsset>();
    asset->name = "Dissolve";
    auto clip = track.CreateClip(asset, 0, 2);
    EXPECT_EQ(clip->displayName, "Dissolve");
    clip->easeOutDuration = 0.5;
    clip->blendOutDuration = 1;
    // The ease of 0.5 would only start at 1.5, leaving full weight there. The blend of 1 runs from
    // 1 to 2 instead, so the weight at 1.5 is already half.
    EXPECT_FLOAT_EQ(clip->WeightAt(1.5), 0.5f);
    EXPECT_FLOAT_EQ(clip->WeightAt(2), 0.0f);
}

// Empty on purpose: it only gives the references a component type to look for.
class ReferenceTestMarker : public Platform::Core::Behaviour {};

// References resolve through a director to the object itself, a component on it, or the object
// of a named component; the default stands in for a missing name.
class ExposedReferenceTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
        director->playOnAwake = false;
        target = GameObject::Create("Target");
        marker = target->AddComponent<ReferenceTestMarker>();
        director->SetReferenceValue("object", target);
        director->SetReferenceValue("component", marker);
        director->SetReferenceValue("bare", GameObject::Create("Bare"));
    }
    PlayableDirector* director = nullptr;
    GameObject* target = nullptr;
    ReferenceTestMarker* marker = nullptr;
};

TEST_F(ExposedReferenceTest, ResolvesByNameOrDefault) {
    ExposedReference<ReferenceTestMarker> toMarker;
    ExposedReference<GameObject> toObject;
    // The object was registered under one name and its component under the other; both kinds of
    // reference must cope with either.
    for (const char* name : {"object", "component"}) {
        toMarker.exposedName = toObject.exposedName = name;
        EXPECT_EQ(toMarker.Resolve(director), marker) << name;
        EXPECT_EQ(toObject.Resolve(director), target) << name;
    }
    toMarker.exposedName = "bare";
    EXPECT_EQ(toMarker.Resolve(director), nullptr) << "nothing of that kind there";

    toMarker.exposedName = "missing";
    EXPECT_EQ(toMarker.Resolve(director), nullptr);
    // The default is a whole object, yet the typed reference still returns the component on it. It
    // also serves when there is no director to ask.
    toMarker.defaultValue = target;
    EXPECT_EQ(toMarker.Resolve(director), marker);
    EXPECT_EQ(toMarker.Resolve(nullptr), marker);

    Platform::Core::Object::Destroy(target);
    RunFrames(1);
    // The default is still set at this point, so the null comes from the destruction and not from
    // an empty reference.
    EXPECT_EQ(toMarker.Resolve(director), nullptr) << "a destroyed object resolves to none";
}

}  // namespace
