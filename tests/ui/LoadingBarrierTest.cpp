/*
 * Checks that requests to block the screen nest and end in the right order, by opening and closing
 * scopes and watching the barrier's mask, panel and text. The fixture spawns one barrier, wraps it
 * in a TestUIApp and installs that as the application object the scopes depend on. The barrier's
 * state changes as soon as a scope opens or closes, while fades and hiding take later frames, so a
 * test reads the state at once but runs frames before it judges the screen. The last two tests
 * spawn a LoadingBarrier3D and drive it directly, without scopes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "src/ui/LoadingBarrier.h"
#include "src/ui/LoadingBarrier3D.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UITemplates.h"
#include "tests/ui/UiTestFixture.h"

using namespace Orvik::UI;
using Platform::Core::GameObject;
using BarrierState = LoadingBarrier::BarrierState;

namespace {

class LoadingBarrierTest : public Orvik::Testing::UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        barrier = Spawn(UITemplates::LoadingBarrierTemplate(1000))->GetComponent<LoadingBarrier>();
        app = std::make_unique<Orvik::Testing::TestUIApp>(barrier);
        // A raw pointer is handed over, so `app` keeps the ownership and has to outlive this
        // registration.
        IUIApp::SetInstance(app.get());
    }
    void TearDown() override {
        // `app` is destroyed with the fixture, after this method has run, so the registration is
        // cleared before the pointer can dangle.
        IUIApp::SetInstance(nullptr);
        UiTestFixture::TearDown();
    }

    static std::unique_ptr<LoadingBarrierScope> Scope(const std::string& text) {
        return std::make_unique<LoadingBarrierScope>(text);
    }
    bool MaskOn() const { return barrier->mask->activeSelf(); }
    bool PanelOn() const { return barrier->textRoot->activeSelf(); }
    const std::string& Text() const { return barrier->loadingText->text(); }
    bool Hidden() const { return !MaskOn() && !PanelOn(); }
    // The panel can be active while it is still fading, so the tween must have stopped as well
    // before the barrier counts as shown.
    bool FullyShown() const {
        auto* fade = barrier->textRoot->GetComponent<Platform::Tween::TweenAnimation>();
        return PanelOn() && barrier->Visible() && !fade->IsPlaying();
    }

    LoadingBarrier* barrier = nullptr;
    std::unique_ptr<Orvik::Testing::TestUIApp> app;
};

TEST_F(LoadingBarrierTest, NestedScopesShowTheNewestTextAndTheOverlayGoesWithTheLastOne) {
    auto button = [] {
        auto* canvas = GameObject::Create("Screen");
        canvas->AddComponent<Platform::UI::RectTransform>();
        canvas->AddComponent<Platform::UI::Canvas>();
        auto* go = GameObject::Create("Button", canvas->transform());
        go->AddComponent<Platform::UI::RectTransform>()->SetSizeDelta({300, 100});
        go->AddComponent<Platform::UI::Image>();
        return go->AddComponent<Platform::UI::Button>();
    }();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    auto outer = Scope("通信中");
    EXPECT_EQ(barrier->CurrentBarrierState(), BarrierState::Show);
    ASSERT_TRUE(RunUntil([&] { return FullyShown(); }, 30));
    EXPECT_EQ(Text(), "通信中");
    // The same button is tapped again after the last scope has gone. The count of 0 here and 1
    // there shows both that the barrier stopped this tap and that the button itself works.
    TapOn(button);
    EXPECT_EQ(clicks, 0);  // input is blocked

    auto inner = Scope("ダウンロード中");
    EXPECT_EQ(Text(), "ダウンロード中");
    // An empty text asks for blocking alone, so the newest text that is not empty stays, although
    // this scope is newer.
    auto silent = Scope("");
    EXPECT_EQ(Text(), "ダウンロード中");
    inner.reset();
    EXPECT_EQ(Text(), "通信中");
    EXPECT_EQ(barrier->CurrentBarrierState(), BarrierState::Show);

    // The last text gone, the panel stays up emptied while input is still blocked.
    outer.reset();
    EXPECT_EQ(barrier->CurrentBarrierState(), BarrierState::Mask);
    EXPECT_EQ(Text(), "");
    RunFrames(5);
    EXPECT_TRUE(PanelOn());
    EXPECT_TRUE(MaskOn());

    silent.reset();
    EXPECT_EQ(barrier->CurrentBarrierState(), BarrierState::Hide);
    ASSERT_TRUE(RunUntil([&] { return Hidden(); }, 30));
    EXPECT_FALSE(barrier->Visible());
    TapOn(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LoadingBarrierTest, AScopeClosedInTheFrameItOpenedShowsNothing) {
    // Opened and closed in one statement, so no frame can run between the two.
    Scope("読み込み中").reset();
    EXPECT_EQ(barrier->CurrentBarrierState(), BarrierState::Hide);
    // Every frame is checked by itself, since a show that is queued and then undone could flash
    // for one frame and be gone by the end.
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        ASSERT_FALSE(PanelOn()) << frame;
        ASSERT_FALSE(MaskOn()) << frame;
    }
    EXPECT_TRUE(app->barriers.Handles().empty());
}

TEST_F(LoadingBarrierTest, AScopeWithoutTextMasksAtOnceWithoutAFade) {
    auto scope = Scope("");
    EXPECT_EQ(barrier->CurrentBarrierState(), BarrierState::Mask);
    // No frame has run since the scope opened, so the mask must already be switched on when the
    // constructor returns.
    EXPECT_TRUE(MaskOn());
    EXPECT_FALSE(PanelOn());

    // Disposing twice releases the request once; a scope ends its request when it goes.
    auto other = Scope("");
    scope->Dispose();
    scope->Dispose();
    // Two scopes made two handles. The first Dispose leaves 1, and a second one that released
    // again would leave 0 and lift the block that `other` still needs.
    EXPECT_EQ(app->barriers.Handles().size(), 1u);
    EXPECT_EQ(barrier->CurrentBarrierState(), BarrierState::Mask);
    other.reset();
    EXPECT_TRUE(app->barriers.Handles().empty());
    // Three frames are enough here, against 30 in the other tests, because no panel has to fade
    // out first.
    ASSERT_TRUE(RunUntil([&] { return !MaskOn(); }, 3));
    EXPECT_FALSE(barrier->Visible());
}

TEST_F(LoadingBarrierTest, AHideStillQueuedLeavesTheMaskOfALaterRequest) {
    auto first = Scope("通信中");
    ASSERT_TRUE(RunUntil([&] { return FullyShown(); }, 30));
    first.reset();  // the hide job waits for the next pump
    // Opened before any frame runs, so the hide is carried out when a newer request already
    // exists.
    auto mask = Scope("");
    // As many frames as a complete hide is granted elsewhere, so a stale hide that switched the
    // mask off would be caught.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        ASSERT_TRUE(MaskOn()) << frame;
    }
    EXPECT_EQ(barrier->CurrentBarrierState(), BarrierState::Mask);
    mask.reset();
    ASSERT_TRUE(RunUntil([&] { return Hidden(); }, 30));
}

TEST_F(LoadingBarrierTest, AHideFadingOutLeavesTheMaskOfALaterRequest) {
    auto first = Scope("通信中");
    ASSERT_TRUE(RunUntil([&] { return FullyShown(); }, 30));
    first.reset();
    RunFrames(3);  // the hide job is fading the panel out
    // Guards the setup: had the fade already ended, the next scope would not meet a running hide.
    ASSERT_TRUE(PanelOn());
    auto mask = Scope("");
    ASSERT_TRUE(RunUntil([&] { return !PanelOn(); }, 30));
    for (int frame = 0; frame < 10; ++frame) {
        // Tested before the frame is run, so the frame in which the panel vanished is covered too.
        ASSERT_TRUE(MaskOn()) << frame;
        RunFrames(1);
    }
    // A text after that brings the panel back.
    auto again = Scope("再接続中");
    ASSERT_TRUE(RunUntil([&] { return FullyShown(); }, 30));
    EXPECT_EQ(Text(), "再接続中");
}

TEST_F(LoadingBarrierTest, AScopeNeedsTheApplicationObject) {
    IUIApp::SetInstance(nullptr);
    EXPECT_THROW(LoadingBarrierScope("通信中"), std::logic_error);
}

TEST_F(LoadingBarrierTest, TheThreeDimensionalBarrierResumesEveryCallerOnceShown) {
    auto* barrier3D = Spawn(UITemplates::LoadingBarrier3DTemplate(900))->GetComponent<LoadingBarrier3D>();
    auto first = barrier3D->Enable();
    // Called before any frame has run, so this joins a showing still under way. Each caller holds
    // its own awaitable, and both have to complete.
    auto second = barrier3D->Enable();
    EXPECT_FALSE(first.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 30));
    EXPECT_TRUE(barrier3D->mask->activeSelf());
    EXPECT_TRUE(barrier3D->Visible());

    barrier3D->Disable();
    // Disable returns before the fade-out is done, and the mask stays active until it ends.
    EXPECT_TRUE(barrier3D->mask->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !barrier3D->mask->activeSelf(); }, 30));
    EXPECT_FALSE(barrier3D->Visible());
}

TEST_F(LoadingBarrierTest, AThreeDimensionalBarrierDestroyedMidFadeLeavesNoFlow) {
    auto* barrier3D = Spawn(UITemplates::LoadingBarrier3DTemplate(900))->GetComponent<LoadingBarrier3D>();
    auto shown = barrier3D->Enable();
    ASSERT_TRUE(RunUntilDone(shown, 30));
    // Counted after the showing has finished, so a difference at the end can come only from the
    // hide that is cut short.
    const int flowsBefore = Platform::Async::TaskScheduler::SuspendedFlowCount();
    barrier3D->Disable();
    RunFrames(2);
    ASSERT_TRUE(barrier3D->mask->activeSelf()) << "still fading out";
    Platform::Core::Object::Destroy(barrier3D->gameObject());
    RunFrames(10);
    EXPECT_EQ(Platform::Async::TaskScheduler::SuspendedFlowCount(), flowsBefore);

    // Destroyed while its showing waits for its first frame.
    auto* other = Spawn(UITemplates::LoadingBarrier3DTemplate(900))->GetComponent<LoadingBarrier3D>();
    RunFrames(1);
    const int flowsAgain = Platform::Async::TaskScheduler::SuspendedFlowCount();
    auto showing = other->Enable();
    RunFrames(1);
    Platform::Core::Object::Destroy(other->gameObject());
    RunFrames(5);
    // Whoever awaits the showing must be resumed even though the barrier is gone, or the waiting
    // flow would stay suspended and raise the count.
    EXPECT_TRUE(showing.IsCompleted());
    EXPECT_EQ(Platform::Async::TaskScheduler::SuspendedFlowCount(), flowsAgain);
}

}  // namespace
