/*
 * Steps an animator frame by frame and reads back the name and normalized time of the state on
 * layer 0. SetUp gives it a looping Idle and a non-looping Pop, which a trigger reaches from any
 * state. The test is one sequence: each step builds on the state, time scale and update mode left
 * by the one before.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::Animation;

std::shared_ptr<AnimationClip> AnimatorTestClip(const char* name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

class AnimatorTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto controller = std::make_shared<AnimatorController>();
        controller->states.push_back({"Idle", AnimatorTestClip("Idle", 0.5f, true)});
        controller->states.push_back({"Pop", AnimatorTestClip("Pop", 0.25f, false)});
        controller->anyStateTransitions.push_back({"Pop", "Pop"});
        animator = Platform::Core::GameObject::Create("Animated")->AddComponent<Animator>();
        animator->runtimeAnimatorController = controller;
    }
    AnimatorStateInfo Info() const { return animator->GetCurrentAnimatorStateInfo(0); }

    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StatesPlayOnGameTimeAndTriggersMoveBetweenThem) {
    EXPECT_EQ(Info().name, "Idle");
    RunFrames(15);  // a quarter of a second
    EXPECT_NEAR(Info().normalizedTime, 0.5f, 1e-3);

    animator->SetTrigger("Pop");
    // No frame runs in between: the transition must show, with its trigger used up, as soon as
    // SetTrigger returns.
    EXPECT_EQ(Info().name, "Pop");
    EXPECT_FALSE(animator->IsTriggerSet("Pop"));
    Platform::Core::Time::SetTimeScale(0.5f);
    RunFrames(30);
    // 30 frames are 0.5 s, halved to 0.25 s of game time, which is Pop's whole length.
    EXPECT_NEAR(Info().normalizedTime, 1.0f, 1e-3);
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    RunFrames(15);
    // Unscaled, 15 frames add a full 0.25 s. Normalized time counts on past 1 although Pop does
    // not loop.
    EXPECT_NEAR(Info().normalizedTime, 2.0f, 1e-3);

    // A trigger no transition takes stays set; enabling again starts over.
    animator->SetTrigger("Unused");
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    EXPECT_EQ(Info().name, "Idle");
    EXPECT_EQ(Info().normalizedTime, 0.0f);
    EXPECT_TRUE(animator->IsTriggerSet("Unused"));
    EXPECT_THROW(animator->Play("Missing"), std::invalid_argument);
    EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(1), std::out_of_range);
}

}  // namespace
