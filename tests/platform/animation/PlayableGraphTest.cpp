/*
 * Animates float properties of components and checks the values that arrive after a known number
 * of frames, 60 to the second. A clip's curve is sampled at its playing time, weighted by the
 * mixer input it is connected to, and written by the animator to a Gauge on its own object or on a
 * child. The last test lets a controller state do the writing instead of a graph. Time mapping and
 * curve evaluation are checked on their own, without the engine fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/animation/AnimationPlayables.h"
#include "platform/animation/Animator.h"
#include "platform/animation/IAnimatable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::Animation;

// A component with one animatable float.
class Gauge : public Platform::Core::Behaviour, public IAnimatable {
public:
    float value = 0;
    bool SetAnimatedFloat(std::string_view property, float v) override {
        if (property != "value") return false;
        value = v;
        return true;
    }
    std::optional<float> GetAnimatedFloat(std::string_view property) const override {
        return property == "value" ? std::optional<float>(value) : std::nullopt;
    }
};

// An empty path aims the curve at the animator's own object, a name such as "Needle" at that
// child. Ramp(0, 60, 1.0f) gives 30 at 0.5 s.
std::shared_ptr<AnimationClip> Ramp(float from, float to, float length, WrapMode wrap = WrapMode::Once, std::string path = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->wrapMode = wrap;
    clip->SetCurve(std::move(path), "value", AnimationCurve::Linear(0, from, length, to));
    return clip;
}

// At an exact multiple of its length a looping clip shows its end, not its start: 4.0 gives 2.0.
// PingPong runs backwards on every second pass, so 3.0 gives 2 - 1 = 1, while 4.5 is 0.5 into the
// next forward pass.
TEST(AnimationClipTest, PlayingTimeMapsIntoTheClipByItsWrapMode) {
    // wrap, playing time, time shown in a clip of 2 s
    const std::vector<std::tuple<WrapMode, double, float>> cases = {
        {WrapMode::Once, -1.0, 0.0f},    {WrapMode::Once, 1.5, 1.5f},     {WrapMode::Once, 5.0, 2.0f},
        {WrapMode::Loop, 2.5, 0.5f},     {WrapMode::Loop, 4.0, 2.0f},     {WrapMode::PingPong, 3.0, 1.0f},
        {WrapMode::PingPong, 4.5, 0.5f}, {WrapMode::ClampForever, 9.0, 2.0f},
    };
    for (const auto& [wrap, time, shown] : cases) {
        AnimationClip clip;
        clip.length = 2.0f;
        clip.wrapMode = wrap;
        EXPECT_FLOAT_EQ(clip.SampleTime(time), shown) << static_cast<int>(wrap) << " at " << time;
    }
    // The keys are given out of order, yet 0.5 must fall between those at 0 and 1 and give 5.
    // Beyond the first and last key the end value holds, and a curve without keys gives 0.
    const AnimationCurve curve({{1.0f, 10.0f}, {0.0f, 0.0f}, {2.0f, 30.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 20.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 30.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

class PlayableGraphTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = Platform::Core::GameObject::Create("Animated");
        animator = go->AddComponent<Animator>();
        own = go->AddComponent<Gauge>();
        child = Platform::Core::GameObject::Create("Needle", go->transform())->AddComponent<Gauge>();
    }
    void TearDown() override {
        // A test may have destroyed its graph already, so only a graph that is still valid is
        // destroyed here.
        if (graph.IsValid()) graph.Destroy();
        EngineFixture::TearDown();
    }

    Animator* animator = nullptr;
    Gauge* own = nullptr;
    Gauge* child = nullptr;
    PlayableGraph graph;
};

TEST_F(PlayableGraphTest, AnOutputWritesTheWeightedClipsOfItsMixerEachFrameOnGameTime) {
    graph = PlayableGraph::Create("Test");
    auto mixer = AnimationMixerPlayable::Create(graph, 2);
    auto up = AnimationClipPlayable::Create(graph, Ramp(0, 60, 1.0f));
    auto needle = AnimationClipPlayable::Create(graph, Ramp(100, 200, 1.0f, WrapMode::Once, "Needle"));
    mixer.ConnectInput(0, up, 0, 1.0f);
    mixer.ConnectInput(1, needle, 0, 0.0f);
    AnimationPlayableUtilities::Play(animator, mixer, graph);
    EXPECT_TRUE(animator->IsDrivenByGraph());

    RunFrames(30);
    EXPECT_NEAR(own->value, 30.0f, 0.5f);
    EXPECT_EQ(child->value, 0.0f);  // weight 0 writes nothing

    // A paused clip keeps its time; the other goes on; half weights blend with what is there.
    up.Pause();
    mixer.SetInputWeight(0, 0.5f);
    RunFrames(15);
    EXPECT_NEAR(up.GetTime(), 0.5, 1e-6);
    EXPECT_NEAR(own->value, 30.0f, 0.5f);  // half of 30 plus half of the value it had
    mixer.SetInputWeight(1, 1.0f);
    RunFrames(1);
    // Weight 0 kept this clip from writing, not from running: 30 + 15 + 1 frames have passed, so
    // the child now gets about 176.7.
    EXPECT_NEAR(needle.GetTime(), 46.0 / 60.0, 1e-6);
    EXPECT_NEAR(child->value, 100.0f + 100.0f * 46.0f / 60.0f, 0.5f);

    // Game time stops a game-time graph.
    Platform::Core::Time::SetTimeScale(0.0f);
    RunFrames(10);
    EXPECT_NEAR(needle.GetTime(), 46.0 / 60.0, 1e-6);
    Platform::Core::Time::SetTimeScale(1.0f);

    graph.Destroy();
    // Destroying the graph invalidates the handles to its playables and ends its hold on the
    // animator.
    EXPECT_FALSE(up.IsValid());
    EXPECT_FALSE(animator->IsDrivenByGraph());
    EXPECT_THROW(up.GetTime(), std::logic_error);
}

TEST_F(PlayableGraphTest, ScriptBehavioursPrepareEachFrameAfterTimeAdvancedAndAClipWithADurationIsDone) {
    struct Recorder : PlayableBehaviour {
        std::vector<double> times;
        Playable watched;
        // Reading the time here reveals the order within a frame: the first entry is 1/60, not 0,
        // because the clip has already advanced.
        void PrepareFrame(Playable, const FrameData&) override { times.push_back(watched.GetTime()); }
    };
    graph = PlayableGraph::Create();
    auto script = ScriptPlayable<Recorder>::Create(graph, 1);
    auto clip = AnimationClipPlayable::Create(graph, Ramp(0, 1, 0.06f));
    clip.SetDuration(0.06);
    script.ConnectInput(0, clip, 0, 1.0f);
    script.GetBehaviour()->watched = clip;
    AnimationPlayableUtilities::Play(animator, script, graph);
    RunFrames(3);
    ASSERT_EQ(script.GetBehaviour()->times.size(), 3u);
    EXPECT_NEAR(script.GetBehaviour()->times[0], 1.0 / 60.0, 1e-9);
    // Three frames make 0.05 s, short of the 0.06 s duration; the fourth makes about 0.067 s and
    // passes it.
    EXPECT_FALSE(clip.IsDone());
    RunFrames(1);
    EXPECT_TRUE(clip.IsDone());
    EXPECT_FLOAT_EQ(own->value, 1.0f);  // held at the clip's end
}

TEST_F(PlayableGraphTest, AnAnimatorWritesItsCurrentStateUnlessAGraphDrivesIt) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"Open", Ramp(0, 10, 1.0f)});
    animator->runtimeAnimatorController = controller;
    RunFrames(30);
    EXPECT_NEAR(own->value, 5.0f, 0.2f);
    animator->SetDrivenByGraph(true);
    RunFrames(30);
    // Had the state gone on writing, another half second would have brought the value near 10.
    EXPECT_NEAR(own->value, 5.0f, 0.2f);
}

}  // namespace
