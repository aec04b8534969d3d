/*
 * Runs toasts through their controller's queue and checks their order, display time, closing by
 * tap, cancellation, overflow and failure. SetUp registers a toast template, installs the
 * controller through a dependency container and adds an action that looks at the live toasts at
 * the end of each frame. That action fills the shared record of what was shown, which the tests
 * compare with the outcome of the tasks that callers wait on. Time passes by running frames, so
 * the frame counts are limits or waits measured against fades and display times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/core/Debug.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/CanvasGroup.h"
#include "src/ui/Toast.h"
#include "src/ui/ToasterController.h"
#include "src/ui/ToasterInstaller.h"
#include "src/ui/UITemplates.h"
#include "tests/ui/UiTestFixture.h"

using namespace Orvik::UI;
using Orvik::Shop::BattlePassPurchaseLevelToastArg;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Core::Time;

namespace {

class ToastTest : public Orvik::Testing::UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        toastTemplate = AddTemplate("Assets/Orvik/UI/Toast.prefab", [] { return UITemplates::ToastTemplate(); });
        Install(toastTemplate);
        // Each frame: which toast shows, and how many exist.
        engine->AddAction(Platform::Core::PlayerLoopTiming::LastPostLateUpdate, [this] {
            auto live = Toasts();
            maxAtOnce = std::max(maxAtOnce, live.size());
            // Compares objects and not texts, so two toasts in a row with the same text are
            // recorded as two, and one toast shown over many frames is recorded once.
            if (!live.empty() && (shown.empty() || shownObjects.back() != live.front()->gameObject())) {
                shown.push_back(Content(live.front()));
                shownObjects.push_back(live.front()->gameObject());
            }
            // True keeps the action running, so that the toasts of later frames are recorded as
            // well.
            return true;
        });
    }
    void TearDown() override {
        // The container goes before the engine's fixture is torn down. It is null if SetUp failed
        // before Install.
        if (container) container->Dispose();
        UiTestFixture::TearDown();
    }

    // Kept apart from SetUp so that a test can install a second time with another template. The
    // controller is read after the roots are resolved, when its instance exists.
    void Install(const Platform::Assets::AssetReference& reference) {
        container = std::make_unique<Platform::DI::DiContainer>();
        installer = Platform::Core::GameObject::Create("Installers")->AddComponent<ToasterInstaller>();
        installer->toasterTemplateAsset = reference;
        container->Install(*installer);
        container->ResolveRoots();
        controller = ToasterController::Instance();
    }

    static std::vector<Toast*> Toasts() {
        std::vector<Toast*> out;
        // Skips objects whose destruction has been requested but not yet carried out. Otherwise a
        // closed toast could be counted together with its successor and raise maxAtOnce to 2.
        for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
            if (auto* t = go->GetComponent<Toast>(); t && !go->IsDestroyRequested()) out.push_back(t);
        return out;
    }
    static std::string Content(Toast* toast) {
        // The active root tells which kind of toast this is. A level toast from 3 to 5 reads
        // "3->5".
        if (toast->purchaseLevelRoot->activeSelf())
            return toast->purchaseLevelFromText->text() + "->" + toast->purchaseLevelToText->text();
        return toast->content->text();
    }
    void TapToast() {
        auto live = Toasts();
        // Makes sure there is exactly one target. A failure here leaves this helper but not the
        // test that called it.
        ASSERT_EQ(live.size(), 1u);
        TapOn(live.front()->button.get());
    }

    Platform::Assets::AssetReference toastTemplate;
    std::unique_ptr<Platform::DI::DiContainer> container;
    ToasterInstaller* installer = nullptr;
    ToasterController* controller = nullptr;
    std::vector<std::string> shown;
    std::vector<Platform::Core::GameObject*> shownObjects;
    size_t maxAtOnce = 0;
};

TEST_F(ToastTest, ToastsShowOneAtATimeInTheOrderAsked) {
    ASSERT_NE(controller, nullptr);
    auto first = controller->Notify("first", false, {});
    auto second = controller->Notify("second", false, {});
    auto level = ToasterController::Request(BattlePassPurchaseLevelToastArg(3, 5));
    // Waiting for the last request is enough, since the earlier ones have to end before it can
    // show.
    ASSERT_TRUE(RunUntil([&] { return level.IsCompleted(); }, 1200));
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "3->5"}));
    EXPECT_EQ(maxAtOnce, 1u);
    EXPECT_EQ(Outcome(first), "ok");
    EXPECT_EQ(Outcome(second), "ok");
    RunFrames(1);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(ToastTest, ATimedToastStaysItsDisplayTimeOfGameTime) {
    // Unscaled seconds during which the toast was fully shown.
    for (float timeScale : {1.0f, 0.5f}) {
        Time::SetTimeScale(timeScale);
        auto wait = controller->Notify("timed", false, {});
        std::optional<double> opaqueFrom;
        double opaqueFor = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                auto live = Toasts();
                bool opaque = !live.empty() && live.front()->GetComponent<Platform::UI::CanvasGroup>()->alpha() >= 1.0f;
                // Notes the first moment of full opacity and, below, the first moment it is lost,
                // so neither fade counts towards the measured time.
                if (opaque && !opaqueFrom) opaqueFrom = Time::unscaledTimeAsDouble();
                if (!opaque && opaqueFrom && opaqueFor == 0) opaqueFor = Time::unscaledTimeAsDouble() - *opaqueFrom;
                return wait.IsCompleted();
            },
            1200));
        // The display time is 2 seconds of game time: 2 / 1 = 2 unscaled seconds at normal speed
        // and 2 / 0.5 = 4 at half speed.
        EXPECT_NEAR(opaqueFor, 2.0 / timeScale, 0.05) << timeScale;
        // Lets the finished toast go before the next round looks for an opaque one.
        RunFrames(2);
    }
}

TEST_F(ToastTest, ATapClosesATapToCloseToastWhichHoldsBackTheNextUntilThen) {
    auto tapped = controller->Notify("tap me", true, {});
    auto next = controller->Notify("next", false, {});
    RunFrames(600);  // never tapped: it stays
    EXPECT_EQ(shown, std::vector<std::string>{"tap me"});
    EXPECT_EQ(Outcome(tapped), "waiting");
    TapToast();
    // Three frames are too few for the fade-out, so the wait must still be open: it ends with the
    // fade and not with the tap.
    RunFrames(3);
    EXPECT_EQ(Outcome(tapped), "waiting");  // fading out
    ASSERT_TRUE(RunUntil([&] { return tapped.IsCompleted(); }, 60));
    EXPECT_EQ(Outcome(tapped), "ok");
    ASSERT_TRUE(RunUntil([&] { return next.IsCompleted(); }, 600));
    EXPECT_EQ(shown, (std::vector<std::string>{"tap me", "next"}));
}

TEST_F(ToastTest, ALevelToastShowsBothLevelsAndIgnoresTaps) {
    auto wait = ToasterController::Request(BattlePassPurchaseLevelToastArg(3, 5));
    RunFrames(30);
    auto* toast = Toasts().front();
    EXPECT_FALSE(toast->textRoot->activeSelf());
    EXPECT_EQ(toast->purchaseLevelFromText->text(), "3");
    EXPECT_EQ(toast->purchaseLevelToText->text(), "5");
    EXPECT_FALSE(toast->button->interactable());
    // The button is still there to be hit. The wait stays open 30 frames later, so the tap did not
    // shorten the display, and the toast later ends by its own time.
    TapToast();
    RunFrames(30);
    EXPECT_EQ(Outcome(wait), "waiting");
    ASSERT_TRUE(RunUntil([&] { return wait.IsCompleted(); }, 300));
}

TEST_F(ToastTest, ACancelledCallerStillGetsItsToastFadedInAndOutAndEndsCancelled) {
    auto blocker = controller->Notify("first", false, {});
    CancellationTokenSource source;
    auto cancelled = controller->Notify("cancelled", true, source.Token());
    source.Cancel();  // while it waits in the queue
    // The toast asks for a tap and nobody taps it. That it completes at all shows that the earlier
    // cancel closes it once its turn has come.
    ASSERT_TRUE(RunUntil([&] { return cancelled.IsCompleted(); }, 1200));
    EXPECT_EQ(Outcome(cancelled), "canceled");
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "cancelled"}));

    // Cancelled while shown: the wait ends at once, before the fade-out.
    CancellationTokenSource later;
    auto shownToast = controller->Notify("shown", true, later.Token());
    RunFrames(60);
    later.Cancel();
    // No frame runs between the cancel and this check, so the caller is released at once while the
    // toast itself is still on screen.
    EXPECT_EQ(Outcome(shownToast), "canceled");
    EXPECT_EQ(Toasts().size(), 1u);
    RunFrames(30);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(ToastTest, AToastDroppedFromAFullQueueEndsItsWaitAsDropped) {
    auto running = controller->Notify("running", true, {});
    // Gives the first toast time to leave the queue and show, so that it does not count among the
    // waiting ones.
    RunFrames(2);
    std::vector<Task<>> waiting;
    for (int i = 0; i < ToasterController::MaxQueueSize; ++i)
        waiting.push_back(controller->Notify("waiting " + std::to_string(i), false, {}));
    EXPECT_EQ(controller->Waiting(), 99);
    auto last = controller->Notify("last", false, {});
    // The count stays at 99 after one more request, so something had to make room. The checks
    // below show that it was the oldest waiting toast, not the new one and not the one on screen.
    EXPECT_EQ(controller->Waiting(), 99);
    RunFrames(1);
    EXPECT_EQ(Outcome(waiting.front()), "The toast was dropped before it was shown");
    EXPECT_EQ(Outcome(waiting[1]), "waiting");
    EXPECT_EQ(Outcome(running), "waiting");
}

TEST_F(ToastTest, AToastThatCannotBeMadeFailsItsWaitAndTheQueueGoesOn) {
    // Takes down the controller that SetUp made, and runs a frame so it is gone before another is
    // installed with a reference that cannot be loaded.
    container->Dispose();
    Platform::Core::Object::Destroy(controller->gameObject());
    RunFrames(1);
    Install(UnknownReference());
    Platform::Core::LogCapture log;
    auto broken = controller->Notify("broken", false, {});
    auto next = controller->Notify("next", false, {});
    // The second request has to finish as well, which shows that the first failure did not stop
    // the queue.
    ASSERT_TRUE(RunUntil([&] { return next.IsCompleted(); }, 60));
    EXPECT_TRUE(broken.IsFaulted());
    EXPECT_TRUE(next.IsFaulted());
    // One log entry for each of the two failed toasts.
    EXPECT_EQ(log.Count("[TaskQueue] Error: No asset or label for key"), 2);
}

TEST_F(ToastTest, ATapToCloseToastThatWentWithItsSceneLetsTheNextOnesShow) {
    auto* screen = engine->CreateScene("Screen");
    // The toast is made in the active scene, so unloading that scene takes the toast with it,
    // while the controller lives on elsewhere.
    engine->SetActiveScene(screen);
    auto orphan = controller->Notify("orphan", true, {});
    auto next = controller->Notify("next", false, {});
    RunFrames(30);
    ASSERT_EQ(shown, std::vector<std::string>{"orphan"});
    engine->UnloadScene(screen);
    ASSERT_TRUE(RunUntil([&] { return orphan.IsCompleted(); }, 10));
    // Losing the object counts as a normal end, not as an error or a cancel. Nobody could tap this
    // toast any more, so a wait that went on would block the queue for good.
    EXPECT_EQ(Outcome(orphan), "ok");
    ASSERT_TRUE(RunUntil([&] { return next.IsCompleted(); }, 600));
    EXPECT_EQ(shown, (std::vector<std::string>{"orphan", "next"}));
}

TEST_F(ToastTest, WithoutAControllerARequestFailsAtOnce) {
    auto running = controller->Notify("running", false, {});
    // After two frames "running" is on screen, so "dropped" is still in the queue when the
    // controller is destroyed.
    RunFrames(2);
    auto dropped = controller->Notify("dropped", false, {});
    Platform::Core::Object::Destroy(controller->gameObject());
    RunFrames(2);
    EXPECT_EQ(ToasterController::Instance(), nullptr);
    // Destroying the controller ends the waits in its queue with the same message as an overflow,
    // so no caller is left hanging.
    EXPECT_EQ(Outcome(dropped), "The toast was dropped before it was shown");
    // The running toast goes on to its end.
    ASSERT_TRUE(RunUntil([&] { return running.IsCompleted(); }, 300));
    EXPECT_EQ(Outcome(running), "ok");

    auto none = ToasterController::Request("nobody", false, {});
    // No frame is run first: the returned task has already failed. The same holds for the overload
    // that takes level arguments.
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(Outcome(none), "No ToasterController to show a toast");
    EXPECT_TRUE(ToasterController::Request(BattlePassPurchaseLevelToastArg(1, 2)).IsFaulted());
}

}  // namespace
