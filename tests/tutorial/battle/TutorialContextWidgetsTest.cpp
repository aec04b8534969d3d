/*
 * Drives a BattleTutorialContext with real widget factories and steps the engine frame by frame to
 * see when its message widgets appear, overlap and vanish. SetUp builds the application container
 * first, because the context is injected from it. The tests then start an asynchronous call on the
 * context, run frames until its task completes, and read the outcome from the context or from the
 * widgets still alive in the engine. Completion, failure and object lifetime are checked
 * separately, since a finished task and a destroyed object need not fall in the same frame. The
 * last two tests cover the overlay fades and the battle input view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/tutorial/TutorialCharacterMessageAsyncFactory.h"
#include "src/tutorial/TutorialTaskMessageAsyncFactory.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/widgets/TutorialCharacterMessage.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"
#include "src/ui/LoadingBarrier3D.h"
#include "src/ui/UITemplates.h"
#include "tests/tutorial/widgets/TutorialWidgetsFixture.h"

namespace Orvik::Tutorial::Testing {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Core::Time;

// The context with the shipped widget factories of the application context.
class TutorialContextWidgetsTest : public TutorialWidgetsFixture {
protected:
    void SetUp() override {
        TutorialWidgetsFixture::SetUp();
        auto& container = InstallApplicationContext();
        context = GameObject::Create("Context")->AddComponent<BattleTutorialContext>();
        // The container supplies the two factories alone; the other arguments stay empty, so the
        // fade test hands over its overlay itself.
        context->Inject(container.Resolve<TutorialTaskMessageAsyncFactory>(), container.Resolve<TutorialCharacterMessageAsyncFactory>(),
                        {}, nullptr);
    }
    template <class T>
    std::vector<T*> Live() const {
        // An object whose destruction is requested can still be listed by the engine, so it is
        // skipped; otherwise a widget on its way out would count as an overlap.
        std::vector<T*> live;
        for (auto* go : engine->AllGameObjects())
            if (!go->IsDestroyRequested())
                if (auto* found = go->GetComponent<T>()) live.push_back(found);
        return live;
    }

    BattleTutorialContext* context = nullptr;
};

// The first line is hidden and destroyed before the second is made; the second shows its text.
TEST_F(TutorialContextWidgetsTest, ASecondTaskHidesAndDestroysTheFirstBeforeItShows) {
    Await(context->SetTask("first", {}));
    // A Ref is used instead of a raw pointer because it turns false once the object is destroyed,
    // which is checked further down.
    Ref<TutorialTaskMessage> first(context->CurrentTutorialTaskMessage());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->messageText->text(), "first");
    // Full alpha is awaited so that the second call meets a line that is completely shown and has
    // to fade out.
    ASSERT_TRUE(RunUntil([&] { return Alpha(first->fader.get()) == 1.0f; }, 120));
    auto second = context->SetTask("second", {});
    bool overlapped = false;
    // The condition doubles as a probe: it looks for two live lines while the frames go by, since
    // an overlap would leave no trace at the end.
    ASSERT_TRUE(RunUntil([&] {
        if (Live<TutorialTaskMessage>().size() > 1) overlapped = true;
        return second.IsCompleted();
    }, 300));
    // Raises the failure if the second call ended with one, before its effects are judged.
    second.GetResult();
    EXPECT_FALSE(overlapped) << "the first line went before the second was made";
    // One more frame lets a requested destruction take effect, so that the Ref reads false.
    RunFrames(1);
    EXPECT_FALSE(first);
    auto* current = context->CurrentTutorialTaskMessage();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->messageText->text(), "second");
    // Comparing whole lists checks both that one line is left and that it is the current one.
    EXPECT_EQ(Live<TutorialTaskMessage>(), (std::vector<TutorialTaskMessage*>{current}));
}

// A cancelled task leaves its new line in place, current and without text.
TEST_F(TutorialContextWidgetsTest, ACancelledTaskLeavesItsLineWithoutText) {
    CancellationTokenSource cts;
    // Cancelled before the call, so SetTask receives a token that is already spent.
    cts.Cancel();
    auto set = context->SetTask("never shown", cts.Token());
    // Waiting and taking the result are separate steps, so a call that never ends fails here and
    // is not mistaken for a cancellation.
    ASSERT_TRUE(RunUntil([&] { return set.IsCompleted(); }, 60));
    EXPECT_THROW(set.GetResult(), Platform::Async::OperationCanceledException);
    auto* current = context->CurrentTutorialTaskMessage();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->messageText->text(), "");
}

// The achievement takes the mark's two seconds, then the line goes and no task is current.
TEST_F(TutorialContextWidgetsTest, AchievingATaskRemovesItsLine) {
    EXPECT_THROW(Await(context->AchieveTask({})), std::logic_error) << "no task set yet";
    Await(context->SetTask("reach the exit", {}));
    Ref<TutorialTaskMessage> line(context->CurrentTutorialTaskMessage());
    // Measured on the game clock, which advances with the frames run. The bound below is a
    // minimum, so fades may add to the two seconds.
    const double start = Time::timeAsDouble();
    Await(context->AchieveTask({}));
    EXPECT_GE(Time::timeAsDouble() - start, 2.0);
    EXPECT_EQ(context->CurrentTutorialTaskMessage(), nullptr);
    RunFrames(1);
    EXPECT_FALSE(line);
}

// Each message has a widget of its own, up for its duration of game time, then hidden and destroyed;
// the task line stays.
TEST_F(TutorialContextWidgetsTest, EachMessageShowsForItsDurationThenGoes) {
    Await(context->SetTask("task", {}));
    auto* task = context->CurrentTutorialTaskMessage();
    // Neither call is awaited here, so the two messages run side by side.
    auto shortOne = context->ShowMessage(Platform::Assets::AssetReference(), "short", 1.0f, {});
    auto longOne = context->ShowMessage(Platform::Assets::AssetReference(), "long", 3.0f, {});
    ASSERT_TRUE(RunUntil([&] { return Live<TutorialCharacterMessage>().size() == 2; }, 120));
    const double start = Time::timeAsDouble();
    // Minus one means not ended yet; the first check that finds the short message completed stores
    // the time, and later ones leave it alone.
    double shortEnded = -1;
    ASSERT_TRUE(RunUntil([&] {
        if (shortEnded < 0 && shortOne.IsCompleted()) shortEnded = Time::timeAsDouble();
        return longOne.IsCompleted();
    }, 600));
    shortOne.GetResult();
    longOne.GetResult();
    const double longEnded = Time::timeAsDouble();
    // The clock was read once both widgets had been seen, when their durations may already have
    // been running. Half a second of slack covers that: 0.5 is the least for the short message and
    // 2.5 for the long one.
    EXPECT_GE(shortEnded - start, 1.0 - 0.5);
    EXPECT_LT(shortEnded - start, longEnded - start);
    EXPECT_GE(longEnded - start, 3.0 - 0.5);
    RunFrames(1);
    EXPECT_TRUE(Live<TutorialCharacterMessage>().empty());
    EXPECT_EQ(context->CurrentTutorialTaskMessage(), task);
}

// With the overlay the fade-out ends once it covers the view; the fade-in only queues the hiding.
TEST_F(TutorialContextWidgetsTest, TheFadeOutWaitsForTheOverlayAndTheFadeInOnlyQueuesItsHiding) {
    auto overlayTemplate = UI::UITemplates::LoadingBarrier3DTemplate(900);
    auto* overlay = Platform::Core::Instantiate(overlayTemplate.get())->GetComponent<UI::LoadingBarrier3D>();
    context->Inject3dSceneFader(overlay);
    auto fadeOut = context->FadeOut3DScene();
    EXPECT_FALSE(fadeOut.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return fadeOut.IsCompleted(); }, 60));
    fadeOut.GetResult();
    EXPECT_TRUE(overlay->Visible());
    auto fadeIn = context->FadeIn3DScene();
    // No frame has run since the call, so the task must come back completed while the mask is
    // still active.
    EXPECT_TRUE(fadeIn.IsCompleted());
    EXPECT_TRUE(overlay->mask->activeSelf()) << "the hiding runs on";
    EXPECT_TRUE(RunUntil([&] { return !overlay->mask->activeSelf(); }, 60));
}

// The mask and the input switch reach the scene's battle input view.
TEST_F(TutorialContextWidgetsTest, MaskAndInputGoToTheScenesInputView) {
    context->SetButtonActionMask(Battle::ButtonActionType::Jump);  // no view: nothing happens
    // The view is created after the context was injected and first called, so this also covers a
    // view that turns up late.
    auto* view = GameObject::Create("InGameInputView")->AddComponent<Battle::InGameInputView>();
    context->SetButtonActionMask(Battle::ButtonActionType::Attack | Battle::ButtonActionType::Jump);
    EXPECT_EQ(view->ButtonActionMask(), Battle::ButtonActionType::Attack | Battle::ButtonActionType::Jump);
    view->Show();
    context->EnableInput(false);
    EXPECT_FALSE(view->InputEnabled());
    // Off is tested before on, so the final true has to come from this call and not from a
    // starting value.
    context->EnableInput(true);
    EXPECT_TRUE(view->InputEnabled());
}

}  // namespace
}  // namespace Orvik::Tutorial::Testing
