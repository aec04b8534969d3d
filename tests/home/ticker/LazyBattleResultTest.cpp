/*
 * Sends late battle result notices through the test's channel and follows them to the toast, its
 * tap and the battle record on the profile screen. StartTicker has to come first in a test,
 * because the controller pointer is null until then. Between publishing and tapping, the tests
 * read the controller's queued result to see whether a notice is waiting or has been taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scenes/SceneReference.h"
#include "src/app/App.h"
#include "src/home/ticker/NotificationTickerController.h"
#include "tests/home/ticker/TickerFixture.h"

namespace Orvik::Home::Testing {
namespace {

class LazyBattleResultTest : public TickerFixture {
protected:
    // The click event is invoked directly rather than through a pointer, so the wait for an
    // interactable button has to happen here. A failed ASSERT leaves this helper but not the
    // calling test.
    void Tap(UI::Toast* toast) {
        ASSERT_NE(toast, nullptr);
        ASSERT_TRUE(RunUntil([&] { return toast->button->interactable(); }, 120)) << "the toast takes no tap";
        toast->button->onClick.Invoke();
    }
    // Until the toast is up; null when none came.
    UI::Toast* AwaitToast(int maxFrames = 300) {
        // The result is ignored on purpose: a timeout shows up as an empty list just below.
        RunUntil([&] { return !Toasts().empty(); }, maxFrames);
        auto toasts = Toasts();
        return toasts.empty() ? nullptr : toasts.front();
    }
};

TEST_F(LazyBattleResultTest, OnlyTheLatestOfTwoNoticesDuringABattleComesOnTheFirstHomeFrame) {
    StartTicker();
    Go(battleTop);
    // The slot holds one notice, so m2 replaces m1 while the battle scene is current.
    PublishLazyResult({"m1"});
    PublishLazyResult({"m2"});
    RunFrames(30);
    EXPECT_TRUE(Toasts().empty()) << "not while another scene is current";
    EXPECT_FALSE(CheckedAtWritten());
    ASSERT_TRUE(controller->QueuedLazyBattleResult());
    EXPECT_EQ(controller->QueuedLazyBattleResult()->MatchIds, std::vector<std::string>{"m2"});

    // The load is not awaited yet: running it to its end could pass the first frame on which Home
    // is current, the one checked here.
    auto load = App::LoadMainScene(Platform::Scenes::SceneReference(home));
    ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Home"; }));
    RunFrames(1);
    EXPECT_FALSE(controller->QueuedLazyBattleResult()) << "taken on the first frame home is current";
    ASSERT_TRUE(RunUntilDone(load));
    auto* toast = AwaitToast();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->content->text(), NotificationTickerController::LazyBattleResultToastText);
    Tap(toast);
    ASSERT_TRUE(RunUntil([&] { return BattleRecordOpen(); }));
    // Null is the wanted outcome: had m1 stayed queued, its toast would come up within these
    // frames.
    EXPECT_EQ(AwaitToast(300), nullptr) << "the older notice is gone";
}

TEST_F(LazyBattleResultTest, TheCheckedAtTimeIsWrittenBeforeTheToastAndTheRecordOpensAfterIt) {
    StartTicker();
    PublishLazyResult({"m"});
    auto* toast = AwaitToast();
    ASSERT_NE(toast, nullptr);
    // Read as soon as the toast is seen and before any tap, so the write cannot depend on the tap.
    EXPECT_TRUE(CheckedAtWritten());
    RunFrames(120);
    EXPECT_FALSE(BattleRecordOpen()) << "the toast waits for its tap";
    Tap(toast);
    ASSERT_TRUE(RunUntil([&] { return BattleRecordOpen(); }));
    EXPECT_FALSE(controller->QueuedLazyBattleResult());
}

TEST_F(LazyBattleResultTest, LeavingHomeDuringTheToastOffersItAgainOnTheReturnWithoutOpeningTheRecord) {
    StartTicker();
    PublishLazyResult({"m"});
    ASSERT_NE(AwaitToast(), nullptr);
    Go(shop);
    EXPECT_TRUE(Toasts().empty()) << "withdrawn";
    ASSERT_TRUE(controller->QueuedLazyBattleResult()) << "back in its slot";
    EXPECT_EQ(controller->QueuedLazyBattleResult()->MatchIds, std::vector<std::string>{"m"});
    RunFrames(60);
    EXPECT_FALSE(BattleRecordOpen());
    EXPECT_TRUE(Toasts().empty()) << "not in the shop";

    Go(home);
    auto* again = AwaitToast();
    ASSERT_NE(again, nullptr);
    Tap(again);
    ASSERT_TRUE(RunUntil([&] { return BattleRecordOpen(); }));
}

TEST_F(LazyBattleResultTest, TheApplicationContextHoldsOneControllerThatOutlivesTheScenes) {
    StartTicker();
    auto first = AppContainer().Resolve<NotificationTickerController>();
    EXPECT_EQ(AppContainer().Resolve<NotificationTickerController>(), first);
    Go(shop);
    Go(home);
    EXPECT_FALSE(first->gameObject()->IsDestroyRequested());
    EXPECT_EQ(Live<NotificationTickerController>().size(), 2u) << "the application's and the test's own";
}

}  // namespace
}  // namespace Orvik::Home::Testing
