/*
 * Covers tweens started from code and how they end: by running out, by being killed with or
 * without completion, or by losing their target. It also checks that a killed tween component
 * stays still until its tween is created again. Progress is judged by the tweened value after a
 * known number of frames at 1/60 s.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/UITweens.h"
#include "platform/ui/Image.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Tween;

namespace {

class TweenerTest : public Orvik::Testing::EngineFixture {};

TEST_F(TweenerTest, AFadeRunsFromTheCurrentAlphaOverItsDurationAndEndsWithItsGraphic) {
    auto* image = Platform::Core::GameObject::Create("Icon")->AddComponent<Platform::UI::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 0.0f};
    int completed = 0;
    auto fade = UITweens::DOFade(image, 1.0f, 0.2f);
    fade->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    RunFrames(6);  // 0.1 s
    // Half of the 0.2 s has passed, so a linear fade from 0 to 1 stands at 0.5. The other channels
    // must keep their values.
    EXPECT_NEAR(image->color.a, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(image->color.r, 0.2f);
    RunFrames(6);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);

    // Killing by target stops without completing; a destroyed graphic ends its tween quietly.
    image->color.a = 0.0f;
    auto second = UITweens::DOFade(image, 1.0f, 1.0f);
    // Kill returns the number of tweens it stopped for that target. No frame has run yet, so the
    // alpha is still exactly 0.
    EXPECT_EQ(DOTween::Kill(image), 1);
    RunFrames(3);
    EXPECT_EQ(image->color.a, 0.0f);
    auto third = UITweens::DOFade(image, 1.0f, 1.0f);
    Platform::Core::Object::Destroy(image->gameObject());
    // Frames must run after Destroy before the tween is expected to have noticed that its graphic
    // is gone.
    RunFrames(2);
    EXPECT_FALSE(third->IsActive());
}

TEST_F(TweenerTest, KillWithCompleteJumpsToTheEndAndUnscaledTweensIgnoreTheTimeScale) {
    float value = 10.0f;
    int completed = 0;
    auto tween = Tweener::To([&] { return value; },
                             [&](float v) {
                                 value = v;
                                 return true;
                             },
                             20.0f, 1.0f);
    // SetUpdate(true) puts the tween on unscaled time; otherwise the time scale of 0 set next
    // would hold it at 10.
    tween->SetEase(Ease::Linear).SetUpdate(true).OnComplete([&] { ++completed; });
    Platform::Core::Time::SetTimeScale(0.0f);
    RunFrames(30);
    // Half of the one second passes in 30 frames: 10 + 0.5 * (20 - 10) = 15.
    EXPECT_NEAR(value, 15.0f, 1e-3);
    tween->Kill(true);
    EXPECT_EQ(value, 20.0f);
    EXPECT_EQ(completed, 1);
    // A second kill finds the tween ended and must not call the completion again.
    tween->Kill(true);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenerTest, AKilledTweenComponentPlaysAgainOnlyOnceMadeAnewWithFreshValues) {
    auto* go = Platform::Core::GameObject::Create("Panel");
    auto* tween = go->AddComponent<TweenAnimation>();
    tween->duration = 1.0f;
    int captures = 0;
    tween->onCapture = [&] { ++captures; };
    tween->DORestart();
    RunFrames(30);
    EXPECT_NEAR(tween->Progress(), 0.5f, 1e-3);
    // A plain DORestart replays with the values it has and does not call onCapture.
    EXPECT_EQ(captures, 0);

    TweenAnimation::KillTweensOf(go);
    EXPECT_TRUE(tween->IsKilled());
    tween->DOPlayForward();
    RunFrames(10);
    EXPECT_NEAR(tween->Progress(), 0.5f, 1e-3);  // killed: nothing plays

    // CreateTween revives the killed tween: it captures once and stands at 0, but waits for a play
    // call.
    tween->CreateTween();
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(tween->Progress(), 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
    // With true, the restart captures the values afresh before playing, which makes the second
    // capture.
    tween->DORestart(true);
    EXPECT_EQ(captures, 2);
    EXPECT_TRUE(tween->IsPlaying());
}

}  // namespace
