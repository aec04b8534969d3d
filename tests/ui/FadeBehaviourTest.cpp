#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/ui/FadeBehaviour.h"
#include "tests/ui/UiTestFixture.h"

using namespace Orvik::UI;
using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::LogCapture;
using Platform::Tween::TweenAnimation;
using Platform::UI::CanvasGroup;
using Platform::UI::SimpleAnimation;
using State = FadeBehaviour::FadeState;

namespace {

// A view whose fade is a 0.1-second alpha tween (6 frames) on its canvas group, with a nested
// fade of its own below it.
class FadeBehaviourTest : public Orvik::Testing::UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        auto* go = GameObject::Create("View");
        group = go->AddComponent<CanvasGroup>();
        tween = AddTween(go, group);
        fader = go->AddComponent<FadeBehaviour>();
        auto* nested = GameObject::Create("Nested", go->transform());
        nested->AddComponent<CanvasGroup>();
        nested->AddComponent<FadeBehaviour>();
    }

    TweenAnimation* AddTween(GameObject* go, CanvasGroup* target) {
        auto* t = go->AddComponent<TweenAnimation>();
        t->duration = 0.1f;
        Platform::Core::Ref<CanvasGroup> g(target);
        t->onUpdate = [g](float v) {
            if (g) g->SetAlpha(v);
        };
        t->onComplete.AddListener([this] { ++completes; });
        t->onRewind.AddListener([this] { ++rewinds; });
        return t;
    }

    bool Interactive() const { return group->interactable && group->blocksRaycasts; }

    CanvasGroup* group = nullptr;
    TweenAnimation* tween = nullptr;
    FadeBehaviour* fader = nullptr;
    int completes = 0;
    int rewinds = 0;
};

TEST_F(FadeBehaviourTest, AFreshFadeIsOutAndClosedToInputAndAFirstFadeOutDoesNothing) {
    EXPECT_EQ(fader->CurrentFadeState(), State::Out);
    RunFrames(1);
    EXPECT_FALSE(Interactive());
    EXPECT_EQ(fader->Tweens(), std::vector<TweenAnimation*>{tween});
    // The nested fade keeps its own subtree.
    ASSERT_EQ(fader->canvasGroups.size(), 1u);
    EXPECT_EQ(fader->canvasGroups[0].get(), group);

    auto out = fader->FadeOut();
    ASSERT_TRUE(RunUntilDone(out, 5));
    EXPECT_EQ(rewinds, 0);
    EXPECT_FALSE(fader->Visible());
}

TEST_F(FadeBehaviourTest, AFadeInSwitchesStateAtItsStartAndInputAtItsEnd) {
    auto in = fader->FadeIn();
    RunFrames(1);
    EXPECT_TRUE(fader->Visible());
    EXPECT_FALSE(Interactive());
    ASSERT_TRUE(RunUntil([&] { return completes == 1; }, 20));
    EXPECT_TRUE(Interactive());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    ASSERT_TRUE(RunUntilDone(in, 5));

    // Towards the state already held: nothing plays; rewinding does nothing either.
    auto again = fader->RewindAndFadeIn();
    ASSERT_TRUE(RunUntilDone(again, 5));
    EXPECT_EQ(rewinds, 0);
    EXPECT_EQ(completes, 1);

    auto out = fader->FadeOut();
    RunFrames(1);
    EXPECT_FALSE(fader->Visible());
    EXPECT_FALSE(Interactive());
    ASSERT_TRUE(RunUntilDone(out, 20));
    EXPECT_EQ(rewinds, 1);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(FadeBehaviourTest, ABurstOfRequestsSettlesOnTheLastAndEveryCallerResumes) {
    // Both before the next pump: the waiting fade-in is replaced by the fade-out.
    auto in = fader->FadeIn();
    auto out = fader->FadeOut();
    ASSERT_TRUE(RunUntil([&] { return in.IsCompleted() && out.IsCompleted(); }, 10));
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(fader->Visible());

    // Twice in: the second finds the state held; both end once the queue is idle.
    auto first = fader->FadeIn();
    auto second = fader->FadeIn();
    RunFrames(2);
    // A request made while a fade runs waits; a later one replaces it before it starts.
    auto waiting = fader->FadeOut();
    auto replacing = fader->FadeIn();
    ASSERT_TRUE(RunUntil([&] {
        return first.IsCompleted() && second.IsCompleted() && waiting.IsCompleted() && replacing.IsCompleted();
    }, 30));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(rewinds, 0);
    EXPECT_TRUE(fader->Visible());
}

TEST_F(FadeBehaviourTest, AFadeOutSkipsTweensOfInactiveObjects) {
    auto* child = GameObject::Create("Badge", fader->transform());
    auto* badgeGroup = child->AddComponent<CanvasGroup>();
    auto* badge = AddTween(child, badgeGroup);
    fader->UpdateTarget();
    ASSERT_EQ(fader->Tweens().size(), 2u);

    auto in = fader->FadeIn();
    ASSERT_TRUE(RunUntilDone(in, 30));
    EXPECT_EQ(completes, 2);
    child->SetActive(false);
    auto out = fader->FadeOut();
    ASSERT_TRUE(RunUntilDone(out, 30));
    EXPECT_EQ(rewinds, 1);
    EXPECT_FLOAT_EQ(badge->Progress(), 1.0f);
    EXPECT_FALSE(badgeGroup->interactable);
}

TEST_F(FadeBehaviourTest, AnimationsPlayTheirClipsAndAFailingOneIsLogged) {
    auto* animated = GameObject::Create("Animated");
    animated->SetActive(false);
    auto* animation = animated->AddComponent<SimpleAnimation>();
    animation->AddState("FadeIn", 0.2f);
    animation->AddState("FadeOut", 0.2f);
    auto* animatedGroup = animated->AddComponent<CanvasGroup>();
    auto* fade = animated->AddComponent<FadeBehaviour>();
    animated->SetActive(true);
    RunFrames(1);

    auto in = fade->FadeIn();
    RunFrames(2);
    EXPECT_EQ(animation->currentState(), "FadeIn");
    EXPECT_FALSE(animatedGroup->interactable);
    ASSERT_TRUE(RunUntilDone(in, 30));
    EXPECT_GE(Platform::Core::Time::frameCount(), 12);
    EXPECT_TRUE(animatedGroup->interactable);

    // A clip that does not exist fails the fade: logged, the state switched, input still closed.
    auto* broken = GameObject::Create("Broken");
    broken->AddComponent<SimpleAnimation>();
    auto* brokenGroup = broken->AddComponent<CanvasGroup>();
    auto* brokenFade = broken->AddComponent<FadeBehaviour>();
    LogCapture log;
    auto failed = brokenFade->FadeIn();
    ASSERT_TRUE(RunUntilDone(failed, 10));
    EXPECT_FALSE(failed.IsFaulted());
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "[TaskQueue] Error: No animation state named FadeIn"));
    EXPECT_TRUE(brokenFade->Visible());
    EXPECT_FALSE(brokenGroup->interactable);
}

TEST_F(FadeBehaviourTest, TargetsSetByHandAreKeptAndAFadeWithoutTargetsStillSwitches) {
    auto* go = GameObject::Create("Manual");
    auto* fade = go->AddComponent<FadeBehaviour>();
    fade->setTargetManually = true;
    auto* lateGroup = GameObject::Create("Late", go->transform())->AddComponent<CanvasGroup>();
    auto in = fade->FadeIn();
    ASSERT_TRUE(RunUntilDone(in, 5));
    EXPECT_TRUE(fade->Visible());
    EXPECT_TRUE(fade->Tweens().empty());
    EXPECT_TRUE(lateGroup->interactable);  // never collected, so never switched off

    // A fade requested while its object is inactive waits until it is active again.
    go->SetActive(false);
    auto out = fade->FadeOut();
    RunFrames(3);
    EXPECT_FALSE(out.IsCompleted());
    EXPECT_TRUE(fade->Visible());
    go->SetActive(true);
    ASSERT_TRUE(RunUntilDone(out, 5));
    EXPECT_FALSE(fade->Visible());
}

// Destroyed mid-fade, with its targets (a closed view) or without them (targets set by hand on
// another object, whose tween still finishes): the waits end, no flow stays and nothing is touched.
TEST_F(FadeBehaviourTest, AFadeOfADestroyedViewEndsAndTouchesNothing) {
    auto* outside = GameObject::Create("Outside");
    auto* outsideGroup = outside->AddComponent<CanvasGroup>();
    auto* outsideTween = AddTween(outside, outsideGroup);
    auto* manual = GameObject::Create("Manual");
    auto* manualFade = manual->AddComponent<FadeBehaviour>();
    manualFade->setTargetManually = true;
    manualFade->tweens = {Platform::Core::Ref<TweenAnimation>(outsideTween)};
    manualFade->canvasGroups = {Platform::Core::Ref<CanvasGroup>(outsideGroup)};
    RunFrames(1);
    const int flowsBefore = Platform::Async::TaskScheduler::SuspendedFlowCount();

    auto viewIn = fader->FadeIn();
    auto manualIn = manualFade->FadeIn();
    RunFrames(2);
    ASSERT_TRUE(tween->IsPlaying());
    Platform::Core::Object::Destroy(fader->gameObject());
    Platform::Core::Object::Destroy(manual);
    ASSERT_TRUE(RunUntil([&] { return completes == 1; }, 20)) << "the outside tween finishes";
    RunFrames(3);
    EXPECT_TRUE(viewIn.IsCompleted());
    EXPECT_TRUE(manualIn.IsCompleted());
    EXPECT_FALSE(outsideGroup->interactable) << "a destroyed fade opened its targets to input";
    EXPECT_EQ(Platform::Async::TaskScheduler::SuspendedFlowCount(), flowsBefore);
}

TEST_F(FadeBehaviourTest, ADestroyedFadeDropsWhatWaitsAndIgnoresLaterRequests) {
    auto out = fader->FadeOut();  // waits for the next pump
    Platform::Core::Object::DestroyImmediate(fader);
    ASSERT_TRUE(RunUntilDone(out, 5));
    EXPECT_EQ(rewinds, 0);
}

}  // namespace
