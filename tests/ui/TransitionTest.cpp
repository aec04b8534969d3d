/*
 * Runs full-screen transitions frame by frame and checks when their Show and Hide tasks complete
 * and what covers the screen at that moment. Each test gets a transition, starts Show, steps
 * frames until the task is done and then goes through Hide in the same way. Assertions between the
 * frame-stepping calls look at the state in the middle of a transition.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/ui/AnimationTransition.h"
#include "src/ui/DissolveTransition.h"
#include "src/ui/UITemplates.h"
#include "tests/ui/UiTestFixture.h"

using namespace Orvik::UI;
using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::PlayerLoopTiming;
using Platform::Core::Time;
using Platform::UI::SimpleAnimation;
using Platform::UI::TextureFormat;

namespace {

using TransitionTest = Orvik::Testing::UiTestFixture;

TEST_F(TransitionTest, ADissolveFreezesTheFrameOfShowAndFadesItOutInFourTenthsOfASecond) {
    auto* transition = Spawn(UITemplates::DissolveTransitionTemplate())->GetComponent<DissolveTransition>();
    auto* group = transition->canvasGroup.get();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);

    Task<> show;
    int showFrame = 0;
    // Show starts inside the Update phase, so showFrame is the number of the frame being run and a
    // single RunFrames(1) covers both start and completion. The lambda writes to locals by
    // reference, so it has to run before the test returns.
    engine->AddContinuation(PlayerLoopTiming::Update, [&] {
        show = transition->Show();
        showFrame = Time::frameCount();
    });
    RunFrames(1);
    ASSERT_TRUE(show.IsCompleted());  // at the end of that very frame
    show.GetResult();
    // Keep this handle: Hide clears the image's texture, and the last check still has to ask this
    // one whether it was destroyed.
    auto texture = transition->rawImage->texture;
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->contentFrame(), showFrame);
    EXPECT_EQ(texture->width(), Platform::Core::Screen::width());
    EXPECT_EQ(texture->height(), Platform::Core::Screen::height());
    EXPECT_EQ(texture->format(), TextureFormat::ARGB32);
    EXPECT_EQ(texture->mipmapCount(), 1);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    RunFrames(10);  // the screen behind changes; the picture stays that of the frame of Show
    EXPECT_EQ(transition->rawImage->texture->contentFrame(), showFrame);

    double start = Time::timeAsDouble();
    auto hide = transition->Hide();
    RunFrames(12);
    // Twelve frames end somewhere inside the fade. The wide band shows that alpha moves gradually
    // without fixing the curve or the frame step.
    EXPECT_GT(group->alpha(), 0.2f);
    EXPECT_LT(group->alpha(), 0.8f);
    ASSERT_TRUE(RunUntilDone(hide, 30));
    // Completion is noticed between frames, so the measured time can miss the nominal length by
    // part of a frame.
    EXPECT_NEAR(Time::timeAsDouble() - start, DissolveTransition::DissolveSeconds, 0.05);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(transition->rawImage->texture, nullptr);
    EXPECT_TRUE(texture->IsDestroyed());
}

TEST_F(TransitionTest, AnAnimationTransitionWaitsForItsClipsAndTweens) {
    // Built as a template is: the lists are set before the component awakes.
    engine->BeginCreationBatch();
    auto* go = GameObject::Create("Transition");
    auto* animation = go->AddComponent<SimpleAnimation>();
    // The lengths are chosen so that FadeIn (0.25 s) ends well before the tween (0.5 s). With
    // equal lengths the test could not tell whether Show waits for the slower of the two.
    animation->AddState("FadeIn", 0.25f);
    animation->AddState("FadeOut", 0.1f);
    auto* tween = go->AddComponent<Platform::Tween::TweenAnimation>();
    tween->duration = 0.5f;
    auto* transition = go->AddComponent<AnimationTransition>();
    transition->animations.emplace_back(animation);
    transition->tweens.emplace_back(tween);
    engine->EndCreationBatch();
    EXPECT_EQ(go->scene(), engine->DontDestroyOnLoadScene());
    EXPECT_FALSE(animation->playAutomatically);
    EXPECT_EQ(animation->cullingMode, SimpleAnimation::CullingMode::AlwaysAnimate);

    // Rebuild finds what is on the object and its active descendants.
    auto* child = GameObject::Create("Hidden", go->transform());
    child->AddComponent<Platform::Tween::TweenAnimation>();
    // The child is switched off before Rebuild, so its tween must be missing from the list checked
    // next.
    child->SetActive(false);
    transition->Rebuild();
    EXPECT_EQ(transition->Tweens(), std::vector<Platform::Tween::TweenAnimation*>{tween});
    ASSERT_EQ(transition->animations.size(), 1u);

    auto show = transition->Show();
    ASSERT_TRUE(RunUntil([&] { return !animation->IsPlaying(); }, 30));
    EXPECT_FALSE(show.IsCompleted());  // the tween is longer
    ASSERT_TRUE(RunUntilDone(show, 30));
    EXPECT_FLOAT_EQ(tween->Progress(), 1.0f);

    auto hide = transition->Hide();
    RunFrames(1);
    EXPECT_EQ(animation->currentState(), "FadeOut");
    ASSERT_TRUE(RunUntilDone(hide, 60));
    // Show left the same tween at 1 and Hide brings it back to 0, so one tween serves both
    // directions.
    EXPECT_FLOAT_EQ(tween->Progress(), 0.0f);

    // Without anything to play both end at once.
    auto* empty = GameObject::Create("Empty")->AddComponent<AnimationTransition>();
    // No frame runs between the call and the check, so the task must already be complete when Show
    // returns.
    EXPECT_TRUE(empty->Show().IsCompleted());
    EXPECT_TRUE(empty->Hide().IsCompleted());
}

TEST_F(TransitionTest, TheBloodTransitionCoversTheScreenAndBlocksTapsUntilHidden) {
    auto* transition = Spawn(UITemplates::BloodTransitionTemplate())->GetComponent<Transition>();
    auto* cover = transition->transform()->Find("Cover")->gameObject();
    auto show = transition->Show();
    ASSERT_TRUE(RunUntilDone(show, 60));
    EXPECT_FLOAT_EQ(cover->GetComponent<Platform::UI::CanvasGroup>()->alpha(), 1.0f);
    // The screen is 2400 x 1080, so this is its centre. The cover has to be the first hit, in
    // front of whatever else lies under that point.
    auto hits = events->RaycastAll({1200, 540});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject.get(), cover);

    auto hide = transition->Hide();
    ASSERT_TRUE(RunUntilDone(hide, 60));
    EXPECT_FLOAT_EQ(cover->GetComponent<Platform::UI::CanvasGroup>()->alpha(), 0.0f);
}

}  // namespace
