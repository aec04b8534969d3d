/*
 * Exercises the animator frame by frame: finding and starting states, blending layers and cross
 * fades, swapping clips, firing events, reading parameters, moving bones and feeding a parent
 * constraint. The fixture builds a small body whose object names match the paths in the clips, and
 * tests hand it controllers assembled in code. Clips mostly drive a single float called "level" or
 * one bone coordinate, so the pose can be read as a plain number. The expected values rest on a
 * frame step of 1/60 s, so 30 frames are half a second. Time carries on from one block to the next
 * within a test, and inserting frames shifts the later numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/animation/IAnimatable.h"
#include "platform/animation/ParentConstraint.h"
#include "platform/core/Debug.h"
#include "platform/core/ExecutionOrder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::Animation;
using Platform::Core::GameObject;
using Platform::Core::Transform;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// A component with one animatable float, "level".
class LayersDial : public Platform::Core::Behaviour, public IAnimatable {
public:
    float level = 0;
    // Returns false for any other name, which tells the caller that this component does not own
    // the property.
    bool SetAnimatedFloat(std::string_view property, float v) override {
        if (property != "level") return false;
        level = v;
        return true;
    }
    // An empty result means that the property is unknown here, which differs from a level of 0.
    std::optional<float> GetAnimatedFloat(std::string_view property) const override {
        return property == "level" ? std::optional<float>(level) : std::nullopt;
    }
};

// Records the events it receives, with the frame they came in.
class LayersEventLog : public Platform::Core::Behaviour, public IAnimationEventReceiver {
public:
    std::vector<std::tuple<std::string, std::string, int>> received;  // function, string parameter, frame
    // Keeps copies of the strings, so the log stays valid after the event has gone.
    void OnAnimationEvent(const AnimationEvent& event) override {
        received.emplace_back(event.functionName, event.stringParameter, Platform::Core::Time::frameCount());
    }
    // Each comparison adds 0 or 1, giving the number of events with that function name.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& entry : received) n += std::get<0>(entry) == name;
        return n;
    }
};

// A clip holding `value` on `property` of `path` for its whole length.
std::shared_ptr<AnimationClip> LayersHold(std::string name, std::string path, std::string property, float value, float length = 1.0f,
                                          bool loop = true) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    // The curve gets keys at both ends of the clip with the same value, so the pose does not
    // depend on the playing time. That makes these clips suited to checking weights alone.
    clip->SetCurve(std::move(path), std::move(property), AnimationCurve::Constant(0, length, value));
    return clip;
}

// The level tells how far the clip has played: a ramp from 100 to 110 over 1 s reads 105 at 0.5 s.
// The empty path means the animator's own object, and loop is left at its default, so the ramp
// holds its end value.
std::shared_ptr<AnimationClip> LayersRamp(std::string name, float from, float to, float length = 1.0f) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->SetCurve("", "level", AnimationCurve::Linear(0, from, length, to));
    return clip;
}

// A body: Body (animator, dial, event log) / Hips / Spine / Head.
class AnimatorLayersTest : public Orvik::Testing::EngineFixture {
protected:
    // The names form the paths "Hips", "Hips/Spine" and "Hips/Spine/Head". Renaming one here would
    // leave the clips' curves for it without a target.
    void SetUp() override {
        EngineFixture::SetUp();
        body = GameObject::Create("Body");
        animator = body->AddComponent<Animator>();
        dial = body->AddComponent<LayersDial>();
        log = body->AddComponent<LayersEventLog>();
        hips = GameObject::Create("Hips", body->transform())->transform();
        spine = GameObject::Create("Spine", hips)->transform();
        head = GameObject::Create("Head", spine)->transform();
    }
    void Use(std::shared_ptr<const RuntimeAnimatorController> controller) { animator->runtimeAnimatorController = std::move(controller); }
    float HeadX() const { return head->localPosition().x; }

    GameObject* body = nullptr;
    Animator* animator = nullptr;
    LayersDial* dial = nullptr;
    LayersEventLog* log = nullptr;
    Transform* hips = nullptr;
    Transform* spine = nullptr;
    Transform* head = nullptr;
};

// "Walk" exists on both layers with different clips, so the table can tell a search through the
// layers from a request for one of them.
TEST_F(AnimatorLayersTest, StatesAreFoundByShortNameFullPathOrHashOnTheirLayer) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Idle", LayersRamp("Idle", 0, 1)}, {"Walk", LayersRamp("Walk", 0, 1)}};
    controller->layers.push_back({"Upper", 0.0f, {{"Aim", LayersRamp("Aim", 0, 1)}, {"Walk", LayersRamp("UpperWalk", 0, 1)}}});
    Use(controller);

    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Base Layer"), 0);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Lower"), -1);
    EXPECT_EQ(animator->GetLayerName(1), "Upper");

    // state named, layer asked for → layer it plays on, its short name
    const std::vector<std::tuple<std::string, int, int>> cases = {
        {"Walk", -1, 0}, {"Base Layer.Walk", -1, 0}, {"Upper.Walk", -1, 1}, {"Walk", 1, 1}, {"Aim", -1, 1}, {"Upper.Aim", 1, 1},
    };
    for (const auto& [name, layer, playsOn] : cases) {
        // A layer of -1 searches: plain "Walk" is found on the base layer first, "Upper.Walk"
        // leads to layer 1 by its prefix, and "Aim" is found on layer 1 because the base lacks it.
        animator->Play(name, layer);
        const auto info = animator->GetCurrentAnimatorStateInfo(playsOn);
        EXPECT_TRUE(info.IsName(name)) << name;
        // The full path is the layer's name, a dot and the short name, whichever form was used to
        // start the state.
        EXPECT_EQ(info.fullPathHash, Animator::StringToHash(animator->GetLayerName(playsOn) + "." + info.name)) << name;
        EXPECT_EQ(info.shortNameHash, Animator::StringToHash(info.name)) << name;
        EXPECT_TRUE(animator->HasState(layer, Animator::StringToHash(name))) << name;
    }
    animator->Play(Animator::StringToHash("Base Layer.Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A path with another layer's name does not match, even though the short name does.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Upper.Idle"));

    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Aim")));
    // An unknown state and an unknown layer are told apart: the first throws invalid_argument, the
    // second out_of_range. "Aim" exists, but not on layer 0, and asking for a layer turns off the
    // search.
    EXPECT_THROW(animator->Play("Aim", 0), std::invalid_argument);
    EXPECT_THROW(animator->CrossFadeInFixedTime(Animator::StringToHash("Run"), 0.1f), std::invalid_argument);
    EXPECT_THROW(animator->Play("Idle", 2), std::out_of_range);
    EXPECT_THROW(animator->SetLayerWeight(2, 1), std::out_of_range);
    EXPECT_FALSE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));  // no transition: all zero
}

TEST_F(AnimatorLayersTest, PlayStartsAtANormalisedTimeAndNegativeInfinityGoesOn) {
    auto controller = std::make_shared<AnimatorController>();
    // "Open" lasts 2 s and rises to 100, so its level is 100 times the normalised time.
    controller->states = {{"Idle", LayersRamp("Idle", 0, 0)}, {"Open", LayersRamp("Open", 0, 100, 2.0f)}};
    Use(controller);
    animator->Play("Open", 0, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    // 30 frames are 0.5 s, a quarter of the 2 s clip, which takes the normalised time from 0.25 to
    // 0.5 and the level to 50.
    RunFrames(30);  // half a second more
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
    EXPECT_NEAR(dial->level, 50.0f, 0.05f);

    // Negative infinity stands for no given start time: playing the state that already runs leaves
    // its time at 0.5. For a different state, as with "Idle" below, it starts at 0.
    animator->Play("Open", 0, -std::numeric_limits<float>::infinity());
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
    animator->Play("Open", 0, 1.5f);  // past the end of a clip that does not loop: held at its end
    RunFrames(1);
    EXPECT_FLOAT_EQ(dial->level, 100.0f);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).loop);
    animator->Play("Idle", 0, -std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    // Kept while disabled when asked to; otherwise enabling starts over.
    animator->keepAnimatorStateOnDisable = true;
    animator->Play("Open", 0, 0.5f);
    animator->SetEnabled(false);
    // Time stands still while the animator is disabled, so these five frames do not move it on
    // from 0.5.
    RunFrames(5);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // With the flag off, the same disabling and enabling drops "Open" and returns to the default
    // state.
    animator->keepAnimatorStateOnDisable = false;
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// Three layers move the same coordinate to 10, 20 and 40. Each layer blends over the result of
// those below it, so the weights need not add up to 1.
TEST_F(AnimatorLayersTest, LaterLayersOverrideTheLayersBelowByTheirWeight) {
    auto controller = std::make_shared<AnimatorController>();
    auto base = LayersHold("Base", "Hips/Spine/Head", "localPosition.x", 10);
    base->SetCurve("", "level", AnimationCurve::Constant(0, 1, 4));
    controller->states = {{"Stand", base}};
    controller->layers.push_back({"Stagger", 0.0f, {{"Hit", LayersHold("Hit", "Hips/Spine/Head", "localPosition.x", 20)}}});
    auto lean = LayersHold("Lean", "Hips/Spine/Head", "localPosition.x", 40);
    lean->SetCurve("Hips", "localScale.y", AnimationCurve::Constant(0, 1, 3));  // nothing below animates it
    controller->layers.push_back({"Lean", 0.0f, {{"Lean", lean}}});
    Use(controller);

    // Stagger weight, Lean weight → head x
    const std::vector<std::tuple<float, float, float>> cases = {
        {0, 0, 10}, {0.5f, 0, 15}, {1, 0, 20}, {1, 0.5f, 30}, {0.5f, 0.5f, 27.5f}, {0, 1, 40}, {0, 0, 10},
    };
    for (const auto& [stagger, leaning, x] : cases) {
        // For weights 0.5 and 0.5, Stagger takes 10 half way to 20, giving 15, and Lean takes 15
        // half way to 40, giving 27.5. With 1 and 0.5 the same steps give 20 and then 30.
        animator->SetLayerWeight(1, stagger);
        animator->SetLayerWeight(2, leaning);
        RunFrames(2);  // the same pose frame after frame: blended from the rest pose, not from the last frame's
        EXPECT_NEAR(HeadX(), x, 1e-4) << stagger << ", " << leaning;
        // No lower layer animates this scale, so Lean blends from the rest value 1 towards 3: a
        // weight of 0.5 gives 2, and a weight of 0 must bring it back to 1.
        EXPECT_NEAR(hips->localScale().y, 1.0f + 2.0f * leaning, 1e-4) << leaning;
        EXPECT_FLOAT_EQ(dial->level, 4.0f);  // only the base animates it
    }
    // The base layer's weight stays at 1 whatever is set, and the weights of other layers are
    // limited to 1, so 7 becomes 1.
    animator->SetLayerWeight(0, 0.2f);
    animator->SetLayerWeight(1, 7.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
}

TEST_F(AnimatorLayersTest, ACrossFadeHandsTheWeightOverInItsFixedTime) {
    auto controller = std::make_shared<AnimatorController>();
    // The levels 0 and 100 make the pose a direct reading of the incoming state's weight in
    // percent. "High" lasts 2 s, so its seconds and its normalised time differ.
    controller->states = {{"Low", LayersHold("Low", "", "level", 0)}, {"High", LayersHold("High", "", "level", 100, 2.0f)}};
    Use(controller);
    RunFrames(1);

    // Both the duration and the start offset are in seconds here, and -1 leaves the choice of
    // layer to the search.
    animator->CrossFadeInFixedTime("High", 0.5f, -1, 0.5f);
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("High"));
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.25f);  // 0.5 s into 2 s
    auto current = animator->GetCurrentAnimatorClipInfo(0);
    auto next = animator->GetNextAnimatorClipInfo(0);
    ASSERT_EQ(current.size(), 1u);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_FLOAT_EQ(current[0].weight, 1.0f);
    EXPECT_FLOAT_EQ(next[0].weight, 0.0f);

    RunFrames(15);  // a quarter second: half way
    current = animator->GetCurrentAnimatorClipInfo(0);
    next = animator->GetNextAnimatorClipInfo(0);
    EXPECT_EQ(current[0].clip->name, "Low");
    EXPECT_EQ(next[0].clip->name, "High");
    EXPECT_NEAR(current[0].weight, 0.5f, 1e-4);
    EXPECT_NEAR(next[0].weight, 0.5f, 1e-4);
    // The weights of the two states are shares of one whole and must add up to 1 during the fade.
    EXPECT_FLOAT_EQ(current[0].weight + next[0].weight, 1.0f);
    EXPECT_NEAR(animator->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f, 1e-4);
    EXPECT_NEAR(dial->level, 50.0f, 0.01f);

    // Completes the 30 frames of the fade. The incoming state becomes the current one, and the
    // list for the next state is empty again.
    RunFrames(15);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("High"));
    current = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(current.size(), 1u);
    EXPECT_FLOAT_EQ(current[0].weight, 1.0f);
    EXPECT_TRUE(animator->GetNextAnimatorClipInfo(0).empty());
    EXPECT_FLOAT_EQ(dial->level, 100.0f);
    // "High" entered at 0.5 s and went on playing during the 0.5 s fade, so it stands at 1 s of 2
    // s, not at its beginning.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);  // 1 s into 2 s

    // A fade in lengths of the current state, begun part way; then one interrupted after it passed
    // half way starts from the state it was fading into.
    animator->CrossFade("Low", 0.5f, 0, 0, 0.5f);  // one second, already half way
    EXPECT_NEAR(animator->GetAnimatorTransitionInfo(0).duration, 1.0f, 1e-6);
    // 6 frames are 0.1 s of a one-second fade, which moves it from 0.5 to 0.6 and so past the
    // half-way point.
    RunFrames(6);
    EXPECT_NEAR(animator->GetAnimatorTransitionInfo(0).normalizedTime, 0.6f, 1e-4);
    animator->CrossFadeInFixedTime("High", 1.0f);
    // "Low" already had the larger share when the new fade began, so it takes over as the current
    // state and "High" becomes the next one.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Low"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("High"));
    animator->CrossFadeInFixedTime("Low", 0);  // no duration: at once
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorLayersTest, AnOverrideSetSwapsTheClipsOfTheStatesInPlace) {
    auto controller = std::make_shared<AnimatorController>();
    auto run = LayersRamp("Run", 0, 10);
    controller->states = {{"Idle", LayersHold("Idle", "", "level", -1)}, {"Run", run}};
    auto rifle = std::make_shared<AnimatorOverrideController>(controller);
    // An override is accepted only for a clip that the controller plays. "Swim" is not among them,
    // so the call after this returns false and changes nothing.
    EXPECT_TRUE(rifle->SetOverride("Run", LayersRamp("RifleRun", 100, 110)));
    EXPECT_FALSE(rifle->SetOverride("Swim", LayersRamp("Swim", 0, 1)));
    Use(controller);
    animator->Play("Run");
    RunFrames(30);
    EXPECT_NEAR(dial->level, 5.0f, 1e-3);

    // The override set is built on the same controller object, so the animator keeps its state and
    // time and takes only the clip from the new set.
    Use(rifle);
    RunFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // 30 frames with the plain clip and 1 with the override make 31 sixtieths of a second in a 1 s
    // clip.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 31.0f / 60.0f, 1e-4);  // time went on
    EXPECT_NEAR(dial->level, 100.0f + 10.0f * 31.0f / 60.0f, 1e-3);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip->name, "RifleRun");
    // The replacement takes the place of the original in the list, so there are still two clips.
    EXPECT_EQ(rifle->animationClips().size(), 2u);

    Use(controller);
    RunFrames(1);
    EXPECT_NEAR(dial->level, 10.0f * 32.0f / 60.0f, 1e-3);

    // Another controller starts over from its default state.
    auto other = std::make_shared<AnimatorController>(*controller);
    Use(other);
    RunFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorLayersTest, EventsFireOncePerPassOfTheirTimeAndOncePerLoop) {
    auto step = LayersHold("Walk", "", "level", 0, 0.5f, true);
    step->AddEvent({0.25f, "Step", "left", 0, 0});
    // Added after the later event, yet expected first in the log: events fire by their time, not
    // by the order of adding.
    step->AddEvent({0.0f, "Lap", "", 0, 0});
    auto land = LayersHold("Land", "", "level", 0, 0.5f, false);
    land->AddEvent({0.5f, "Landed", "", 0, 0});
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Walk", step}, {"Land", land}};
    // It plays the same clip as the base layer, so if it fired events, each count below would be
    // doubled.
    controller->layers.push_back({"Silent", 0.0f, {{"Walk", step}}});  // a layer of weight 0 fires nothing
    Use(controller);

    RunFrames(50);  // 0.83 s: laps start at 0 and 0.5, steps at 0.25 and 0.75
    EXPECT_EQ(log->Count("Step"), 2);
    EXPECT_EQ(log->Count("Lap"), 2);
    ASSERT_FALSE(log->received.empty());
    // The entry at index 0 is the "Lap" at time 0, so index 1 is the first "Step".
    EXPECT_EQ(std::get<1>(log->received[1]), "left");
    RunFrames(10);  // to 1.0 s: the third lap has just begun
    // The next "Step" is due at 1.25 s, so the count has not changed.
    EXPECT_EQ(log->Count("Step"), 2);

    // Three frames run from 1 s to 3 s and pass the steps at 1.25, 1.75, 2.25 and 2.75, hence
    // four. A check of only the latest time in each frame would miss some of them.
    animator->speed = 40;  // 2/3 s a frame: each pass once, the lap boundary included
    log->received.clear();
    RunFrames(3);
    EXPECT_EQ(log->Count("Step"), 4);
    animator->speed = 1;

    animator->Play("Land");
    // 60 frames are twice the length of the clip, so time goes on well past the event at the very
    // end without firing it again.
    RunFrames(60);
    EXPECT_EQ(log->Count("Landed"), 1);  // a clip that does not loop passes its end once

    log->received.clear();
    animator->CrossFadeInFixedTime("Walk", 0.5f);  // a state faded into fires from its start
    RunFrames(1);
    // The event at time 0 fires on the first frame of the fade, although "Walk" has only a small
    // share of the pose by then.
    EXPECT_EQ(log->Count("Lap"), 1);
}

TEST_F(AnimatorLayersTest, ParametersByNameOrHashWarnOnceWhenTheControllerLacksThem) {
    auto controller = std::make_shared<AnimatorController>();
    // The third value is the default for a Float and the fourth the default for an Int, so "Mode"
    // starts at 3 with its float slot left at 0.
    controller->parameters = {{"SpeedMultiplier", AnimatorControllerParameterType::Float, 1.0f},
                              {"Mode", AnimatorControllerParameterType::Int, 0, 3},
                              {"Aiming", AnimatorControllerParameterType::Bool}};
    // The state's own speed is 2, and it is also scaled by the parameter "SpeedMultiplier" as it
    // stands while playing.
    controller->states = {{"Idle", LayersRamp("Idle", 0, 0)}, {"Spin", LayersRamp("Spin", 0, 100, 4.0f), 2.0f, "SpeedMultiplier"}};
    controller->anyStateTransitions.push_back({"Spin", "Spin"});
    Use(controller);

    EXPECT_EQ(animator->GetInteger("Mode"), 3);
    animator->SetInteger(Animator::StringToHash("Mode"), 5);
    EXPECT_EQ(animator->GetInteger("Mode"), 5);
    animator->SetBool("Aiming", true);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Aiming")));

    Platform::Core::LogCapture capture;
    // Three uses of the missing name, two writes and one read, give a single warning. A read
    // returns 0 and does not throw.
    animator->SetFloat("Missing", 2);
    animator->SetFloat("Missing", 3);
    EXPECT_EQ(animator->GetFloat("Missing"), 0.0f);
    // A parameter of another type counts as lacking, with its own warning, and the integer stored
    // under that name is not converted.
    EXPECT_EQ(animator->GetFloat("Mode"), 0.0f);  // an Int, not a Float
    EXPECT_EQ(capture.Count("\"Missing\""), 1);
    EXPECT_EQ(capture.Count("\"Mode\""), 1);

    // The state's rate is its speed times its parameter times the animator's speed.
    animator->SetTrigger("Spin");  // named by a transition: taken at once
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
    // The rate becomes 2 × -0.5 × 2 = -2, so the 30 frames below take the clip back by 1 s: from 2
    // s of 4 to 1 s, a normalised time of 0.25 and a level of 25.
    animator->SetFloat("SpeedMultiplier", -0.5f);
    animator->Play("Spin", 0, 0.5f);
    animator->speed = 2;
    RunFrames(30);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4);  // back 1 s of 4
    // The reported multiplier is the parameter's value alone, without the state's or the
    // animator's speed.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speedMultiplier, -0.5f);
    EXPECT_NEAR(dial->level, 25.0f, 0.01f);
}

TEST_F(AnimatorLayersTest, ClipsMoveBonesByPathAndBonesAreFoundByName) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    clip->SetCurve("Hips", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 2));
    // Euler angles are another way to animate a rotation. Only y has a curve, and the result is
    // compared as a whole rotation, not by its components.
    clip->SetCurve("Hips/Spine", "localEulerAngles.y", AnimationCurve::Constant(0, 1, 90));
    const Quaternion tilt = Quaternion::Euler(30, 0, 0);
    // Unnormalised components: written as a unit rotation.
    clip->SetCurve("Hips/Spine/Head", "localRotation.x", AnimationCurve::Constant(0, 1, 2 * tilt.x));
    clip->SetCurve("Hips/Spine/Head", "localRotation.w", AnimationCurve::Constant(0, 1, 2 * tilt.w));
    clip->SetCurve("Hips/Spine/Head", "localScale.z", AnimationCurve::Constant(0, 1, 3));
    clip->SetCurve("Hips/Tail", "localPosition.x", AnimationCurve::Constant(0, 1, 1));  // no such bone: skipped
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Pose", clip}};
    Use(controller);
    // Set before the first frame, so that x and z have values differing from zero that the clip
    // must leave alone while it writes y.
    hips->SetLocalPosition({5, 0, 7});

    RunFrames(30);
    // The curve runs from 0 to 2 in 1 s, so half a second gives 1.
    EXPECT_NEAR(hips->localPosition().y, 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(hips->localPosition().x, 5.0f);  // channels not animated stay
    EXPECT_NEAR(Quaternion::Angle(spine->localRotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f);
    EXPECT_NEAR(Quaternion::Angle(head->localRotation(), tilt), 0.0f, 0.1f);
    EXPECT_NEAR(Quaternion::Dot(head->localRotation(), head->localRotation()), 1.0f, 1e-5);
    EXPECT_EQ(head->localScale(), Vector3(1, 1, 3));

    EXPECT_EQ(animator->GetBoneTransform("Head"), head);
    EXPECT_EQ(animator->GetBoneTransform("Body"), body->transform());
    EXPECT_EQ(animator->GetBoneTransform("Tail"), nullptr);
    // The bone is found although it was created after the animator had been playing and after a
    // failed lookup of the same name, so a miss must not be remembered for good.
    auto* tail = GameObject::Create("Tail", hips)->transform();
    EXPECT_EQ(animator->GetBoneTransform("Tail"), tail);
}

// Reads a bone in the late phase where controllers and IK run.
class LayersBoneReader : public Platform::Core::Behaviour {
public:
    Transform* bone = nullptr;
    float seen = 0;
    // Places this component's late update in the phase where controllers and IK run, so the value
    // it sees shows whether the animation was already written by then.
    int ExecutionOrder() const override { return Platform::Core::ExecutionOrder::ControllerIK; }
    void LateUpdate() override { seen = bone->localPosition().x; }
};

// Uses one constraint throughout: inactive, fully weighted, half weighted, with its sources lost,
// and finally with one source removed. Each step builds on the state left by the one before.
TEST_F(AnimatorLayersTest, AParentConstraintBlendsItsWeightedSourcesAfterTheFramesAnimation) {
    auto controller = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    // The hips move 60 units per second, or 1 per frame, so their x equals the number of frames
    // played. A pose one frame late would show as an error of 1.
    clip->SetCurve("Hips", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 60));
    controller->states = {{"Slide", clip}};
    Use(controller);
    auto* reader = body->AddComponent<LayersBoneReader>();
    reader->bone = hips;

    auto* other = GameObject::Create("Other")->transform();
    other->SetPosition({0, 10, 0});
    other->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* held = GameObject::Create("Held")->transform();
    held->SetPosition({-3, 0, 0});
    auto* constraint = held->gameObject()->AddComponent<ParentConstraint>();
    // AddSource returns the index that later calls use for offsets. The weights 1 and 3 are
    // relative, giving shares of 0.25 and 0.75.
    EXPECT_EQ(constraint->AddSource({hips, 1.0f}), 0);
    EXPECT_EQ(constraint->AddSource({other, 3.0f}), 1);
    constraint->SetTranslationOffset(1, {0, 0, 4});  // in Other's space: 4 along its forward, world +x
    // The hips are unrotated, so this offset brings their contribution to 90 degrees about y, the
    // same as that of Other. The blended rotation is then 90 whatever the shares.
    constraint->SetRotationOffset(0, {0, 90, 0});
    RunFrames(1);
    EXPECT_EQ(held->position(), Vector3(-3, 0, 0));  // not active yet
    // Switching on records the held object's present pose as its rest pose, here the position (-3,
    // 0, 0).
    constraint->SetConstraintActive(true);

    RunFrames(29);  // 30 frames: the hips are at x = 30 this frame
    EXPECT_NEAR(reader->seen, 30.0f, 1e-3);
    // The sum is (7.5, 0, 0) + (3, 7.5, 0) = (10.5, 7.5, 0). Other adds x = 4 only through its
    // translation offset, as it stands at x = 0 itself.
    const Vector3 expected = 0.25f * Vector3(30, 0, 0) + 0.75f * Vector3(4, 10, 0);
    EXPECT_NEAR(Vector3::Distance(held->position(), expected), 0.0f, 1e-3);
    EXPECT_NEAR(Quaternion::Angle(held->rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f);

    // Half the constraint's weight: half way from the rest pose (where it was when switched on).
    constraint->weight = 0.5f;
    // With the hips at weight 0, Other alone sets the target (4, 10, 0). Half way there from rest
    // is (0.5, 5, 0), and the rotation is half of 90 degrees.
    constraint->SetSource(0, {hips, 0.0f});
    RunFrames(1);
    EXPECT_NEAR(Vector3::Distance(held->position(), 0.5f * Vector3(-3, 0, 0) + 0.5f * Vector3(4, 10, 0)), 0.0f, 1e-3);
    EXPECT_NEAR(Quaternion::Angle(held->rotation(), Quaternion::Euler(0, 45, 0)), 0.0f, 0.1f);

    // Its sources gone, it goes back to rest; removing a source moves the later ones' offsets down.
    constraint->weight = 1;
    // The hips still have weight 0, so without Other no weighted source remains and the rest pose
    // applies in full.
    Platform::Core::Object::Destroy(other->gameObject());
    RunFrames(2);
    EXPECT_NEAR(Vector3::Distance(held->position(), Vector3(-3, 0, 0)), 0.0f, 1e-4);
    // The entry of the destroyed object moves from index 1 to 0 and keeps its offset (0, 0, 4).
    // Its transform reads as null, but it still counts as a source until it is removed, so index 1
    // is now out of range.
    constraint->RemoveSource(0);
    EXPECT_EQ(constraint->sourceCount(), 1);
    EXPECT_EQ(constraint->GetTranslationOffset(0), Vector3(0, 0, 4));
    EXPECT_EQ(constraint->GetSource(0).sourceTransform, nullptr);
    EXPECT_THROW(constraint->GetSource(1), std::out_of_range);
}

}  // namespace
