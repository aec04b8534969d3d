/*
 * Exercises scene switching in the booted application, along with what hangs on it: history and
 * tokens, failing scenes, error and confirmation dialogs, the loading barrier, the back action,
 * toasts and review requests. The fixture registers its scenes before booting, so a test starts on
 * the title with one history entry. Switches run one after another through a queue, and the task a
 * caller gets ends with its own switch. Many tests therefore start an operation, run frames until
 * its task or a visible object shows the expected state, and then check what is left over.
 */
#include <gtest/gtest.h>

#include "platform/device/StoreReview.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneManager.h"
#include "src/app/App.h"
#include "src/app/Boot.h"
#include "src/remoteapi/APIErrors.h"
#include "src/login/Authentication.h"
#include "src/repositories/ReviewStatusRepository.h"
#include "src/settings/AppSetting.h"
#include "src/ui/CanvasStacker.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/LoadingBarrier.h"
#include "src/ui/NotificationDialog.h"
#include "src/ui/TextInputDialogFactory.h"
#include "src/ui/Toast.h"
#include "src/ui/Transition.h"
#include "tests/app/AppFixture.h"

using namespace Orvik;
using Orvik::Testing::TestSceneSpec;

namespace {

// The number tells one token from another when it is read back from the history or from a scene
// root.
struct SwitchToken : ISceneLoadToken {
    explicit SwitchToken(int v) : value(v) {}
    int value;
};

class SceneSwitchTest : public Orvik::Testing::AppFixture {
protected:
    // Stage differs from the other three: its root opts out of the history.
    void SetUp() override {
        AppFixture::SetUp();
        home = Platform::Scenes::SceneReference(AddScene("Home"));
        shop = Platform::Scenes::SceneReference(AddScene("Shop"));
        gacha = Platform::Scenes::SceneReference(AddScene("Gacha"));
        stage = Platform::Scenes::SceneReference(AddScene("Stage", TestSceneSpec{.historyBackEnabled = false}));
        ASSERT_TRUE(Boot());
    }
    // Returns once the switch's task has ended, so the next line of a test can inspect the new
    // scene directly.
    void Go(const Platform::Scenes::SceneReference& scene, std::shared_ptr<ISceneLoadToken> token = nullptr) {
        ASSERT_TRUE(RunUntilDone(App::LoadMainScene(scene, TransitionType::Dissolve, token)));
    }
    // Oldest entry first; the last one is the scene most recently entered into the history.
    std::vector<std::string> HistoryNames() {
        std::vector<std::string> names;
        for (auto& entry : app().SceneHistory()) names.push_back(entry.runtimeKey->Text());
        return names;
    }
    Platform::Scenes::SceneReference home, shop, gacha, stage;
};

TEST_F(SceneSwitchTest, ReenteringASceneCutsTheHistoryAndTakesTheNewToken) {
    Go(home);
    Go(shop, std::make_shared<SwitchToken>(1));
    Go(gacha);
    // Before this switch the history is Title, Home, Shop with token 1, Gacha. Going to Shop again
    // cuts everything from the old Shop entry on and enters it anew with token 2, which leaves
    // three entries.
    Go(shop, std::make_shared<SwitchToken>(2));
    EXPECT_EQ(HistoryNames(), (std::vector<std::string>{"Assets/Orvik/Scenes/Title.scene", "Test/Home.scene", "Test/Shop.scene"}));
    EXPECT_EQ(std::dynamic_pointer_cast<SwitchToken>(app().SceneHistory().back().token)->value, 2);
    // The same address through another key is another entry.
    ASSERT_TRUE(RunUntilDone(App::LoadMainScene(std::string("Test/Shop.scene"))));
    EXPECT_EQ(app().SceneHistory().size(), 4u);
}

TEST_F(SceneSwitchTest, APreviousSceneComesBackWithItsTokenAndScenesOutOfHistoryAreSkipped) {
    Go(home, std::make_shared<SwitchToken>(7));
    Go(gacha);
    Go(stage);
    EXPECT_EQ(HistoryNames().back(), "Test/Gacha.scene") << "the stage's root keeps it out of the history";
    // The history is Title, Home, Gacha while Stage is showing. Going back drops the last entry,
    // Gacha, and loads the one before it, so Home returns and is handed its token 7 again.
    App::LoadPrevScene();
    ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Home"; }));
    EXPECT_EQ(std::dynamic_pointer_cast<SwitchToken>(CurrentRoot()->Token())->value, 7);
    EXPECT_EQ(HistoryNames().back(), "Test/Home.scene");
}

TEST_F(SceneSwitchTest, LoadPrevSceneWithOneEntryDoesNothing) {
    ASSERT_EQ(app().SceneHistory().size(), 1u);
    App::LoadPrevScene();
    // The call gives no task to wait for, so time passes here for a wrong switch to show itself.
    Settle(30);
    EXPECT_EQ(app().CurrentSceneName(), "Title");
}

TEST_F(SceneSwitchTest, AFailedSceneJobEndsTheCallersWaitAndTakesTheCoverDown) {
    auto rootless = Platform::Scenes::SceneReference(AddScene("Rootless", TestSceneSpec{.withRoot = false}));
    auto load = App::LoadMainScene(rootless);
    ASSERT_TRUE(RunUntilDone(load));
    // RunUntilDone only proves that the wait ended; IsFaulted tells whether the failure was handed
    // to the caller.
    EXPECT_FALSE(load.IsFaulted()) << "behind an effect the failure is logged and the effect still hidden";
    EXPECT_TRUE(log->Contains("[TaskQueue] Error: No SceneRoot Component found."));
    EXPECT_TRUE(Live<UI::Transition>().empty()) << "the transition cover is down";
    auto bare = App::LoadMainSceneWithNoTransition(rootless.RuntimeKey());
    ASSERT_TRUE(RunUntilDone(bare));
    EXPECT_TRUE(bare.IsFaulted()) << "without an effect the caller receives the failure";
    Go(home);
    EXPECT_EQ(app().CurrentSceneName(), "Home") << "the queue goes on";
}

TEST_F(SceneSwitchTest, ARootThatFailsOrGoesWhilePreparingFailsItsJobAndLeavesLaterSwitchesWorking) {
    struct Case {
        const char* name;
        TestSceneSpec spec;
        const char* failure;
    };
    // The first root throws after two preload frames, the second is destroyed while preloading.
    // The text is what the queue must log for that case.
    const Case cases[] = {
        {"Failing", TestSceneSpec{.preloadFrames = 2, .preloadFails = true}, "the test scene failed to preload"},
        {"Vanishing", TestSceneSpec{.preloadFrames = 2, .destroyedInPreload = true}, "The scene root was destroyed before it was ready"},
    };
    Go(home);
    for (const auto& c : cases) {
        auto scene = Platform::Scenes::SceneReference(AddScene(c.name, c.spec));
        // Emptied per case, so the error found below cannot come from the case before.
        log->Clear();
        auto load = App::LoadMainScene(scene);
        ASSERT_TRUE(RunUntilDone(load, 300)) << c.name << ": the switch ends";
        EXPECT_TRUE(log->Contains(Platform::Core::LogType::Error, std::string("[TaskQueue] Error: ") + c.failure)) << c.name;
        EXPECT_TRUE(Live<UI::Transition>().empty()) << c.name << ": the cover is down";
        EXPECT_FALSE(app().IsRebooting()) << c.name << ": nothing reboots";
        // Leaves Home and returns to it, which proves the queue still works and gives the next
        // case the same starting scene.
        Go(shop);
        EXPECT_EQ(app().CurrentSceneName(), "Shop") << c.name << ": the next switch works";
        Go(home);
    }
    // The clearing above also removed the line logged by the first boot, so zero means that no
    // start followed the last clearing.
    EXPECT_EQ(log->Count("Run as client"), 0);
}

TEST_F(SceneSwitchTest, ASwitchDroppedByAFullQueueEndsItsCallersWait) {
    auto slow = Platform::Scenes::SceneReference(AddScene("Slow", TestSceneSpec{.preloadFrames = 30}));
    std::vector<Platform::Async::Task<>> loads;
    // Load 0 runs and loads 1 to 99 wait. Load 100 finds the queue full and pushes out load 1, the
    // oldest one waiting, so load 2 is still pending. The long preload keeps load 0 busy during
    // the frame that follows.
    for (int i = 0; i < 101; ++i) loads.push_back(App::LoadMainSceneWithNoTransition(slow.RuntimeKey()));
    RunFrames(1);
    EXPECT_TRUE(loads[1].IsFaulted()) << "99 may wait behind the running one; the oldest waiting one goes";
    EXPECT_FALSE(loads[2].IsCompleted());
}

TEST_F(SceneSwitchTest, ThreeBackendErrorsInOneFrameGiveOneDialogAndOneReboot) {
    Go(home);
    // Turns false once the old application object is destroyed, which tells the new application
    // from the old one.
    Platform::Core::Ref<App> before(&app());
    // No frame runs between the three calls, so they all arrive before the first dialog can show.
    for (int i = 0; i < 3; ++i) app().HandleApiError(RemoteAPI::MaintenanceError("maintenance " + std::to_string(i)));
    ASSERT_TRUE(RunUntil([&] { return Live<UI::NotificationDialog>().size() == 1; }));
    Settle(60);
    auto dialogs = Live<UI::NotificationDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    // The text is chosen by the kind of error; the message passed with it, such as "maintenance
    // 0", is not shown.
    EXPECT_EQ(dialogs[0]->messageText->text(), "ただいまメンテナンス中です。しばらくお待ちください。");
    dialogs[0]->okButton->onClick.Invoke();
    // The first boot logged this line once, so a count of two means one reboot. The instance is
    // checked as well because no application object is live in the middle of a restart.
    ASSERT_TRUE(RunUntil([&] { return log->Count("Run as client") == 2 && App::Instance(); }));
    ASSERT_TRUE(RunUntil([&] { return App::Instance() && app().CurrentSceneName() == "Title"; }))
        << "the rebooted application reaches its first scene";
    EXPECT_FALSE(before) << "the old application object went with its scene";
    EXPECT_EQ(app().SceneHistory().size(), 1u) << "the history starts anew";
    // Leaves time for a dialog held back from the other two errors to appear, or for a second
    // reboot to start.
    Settle(120);
    EXPECT_TRUE(Live<UI::NotificationDialog>().empty()) << "the other two errors never show";
    EXPECT_EQ(log->Count("Run as client"), 2) << "one reboot";
}

TEST_F(SceneSwitchTest, ATransportErrorIsLoggedOnceWithItsKindAndShowsTheNetworkText) {
    // Only the message is set. With the other fields at their defaults the error is treated as a
    // transport failure and gets the network text.
    Platform::Backend::BackendError error;
    error.ErrorMessage = "connection refused";
    app().HandleApiError(RemoteAPI::ClientAPIError(error));
    ASSERT_TRUE(RunUntil([&] { return Live<UI::NotificationDialog>().size() == 1; }));
    Settle(30);
    EXPECT_EQ(Live<UI::NotificationDialog>()[0]->messageText->text(), "通信エラーが発生しました。タイトル画面に戻ります。");
    EXPECT_EQ(log->Count("[Orvik.RemoteAPI.ClientAPIError]"), 1);
}

TEST_F(SceneSwitchTest, AnErrorDialogOutlivesASceneChangeAndAnInformationDialogDoesNot) {
    // Neither task is awaited here: a notice's task completes when its dialog is gone, so it shows
    // below which of the two survived the switch.
    auto error = app().NotifyError("Error", "kept");
    auto information = app().NotifyInformation("Info", "dropped");
    ASSERT_TRUE(RunUntil([&] { return Live<UI::NotificationDialog>().size() == 2; }));
    Go(home);
    auto dialogs = Live<UI::NotificationDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->messageText->text(), "kept");
    EXPECT_TRUE(information.IsCompleted()) << "a dialog destroyed under its caller ends the caller's wait";
    EXPECT_FALSE(error.IsCompleted());
}

TEST_F(SceneSwitchTest, AConfirmationClosedByTheBackKeyAnswersFalse) {
    auto answer = App::Confirm("Q", "Sure?");
    ASSERT_TRUE(RunUntil([&] { return Live<UI::ConfirmationDialog>().size() == 1; }));
    Settle(30);
    auto back = app().Back();
    ASSERT_TRUE(RunUntilDone(answer));
    EXPECT_FALSE(answer.GetResult());
    EXPECT_EQ(app().CurrentSceneName(), "Title") << "closing the dialog does not change the scene";
    // The same question answered with the button gives true, so the false above comes from the
    // back key and is not a fixed result.
    auto yes = App::Confirm("Q", "Sure?");
    ASSERT_TRUE(RunUntil([&] { return Live<UI::ConfirmationDialog>().size() == 1; }));
    Settle(30);
    Live<UI::ConfirmationDialog>()[0]->confirmButton->onClick.Invoke();
    ASSERT_TRUE(RunUntilDone(yes));
    EXPECT_TRUE(yes.GetResult());
}

TEST_F(SceneSwitchTest, AConfirmationDestroyedByASceneChangeAnswersFalse) {
    auto answer = App::Confirm("Q", "Sure?");
    ASSERT_TRUE(RunUntil([&] { return Live<UI::ConfirmationDialog>().size() == 1; }));
    Go(home);
    // Checked without running further frames: the answer has to be there by the time the switch
    // has ended.
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.GetResult());
}

TEST_F(SceneSwitchTest, DialogsClosedByASceneChangeLeaveNoFlowWaiting) {
    Go(home);
    Settle(30);
    // Taken after a switch and a pause, so the flows a resting Home scene keeps are part of the
    // baseline.
    const int before = Platform::Async::TaskScheduler::SuspendedFlowCount();
    for (int i = 0; i < 3; ++i) {
        auto information = app().NotifyInformation("Info", "dropped");
        auto answer = App::Confirm("Q", "Sure?");
        ASSERT_TRUE(RunUntil([&] { return Live<UI::NotificationDialog>().size() == 1 && Live<UI::ConfirmationDialog>().size() == 1; }));
        Settle(30);
        // Goes to Shop, Home, Shop. The target differs from the current scene in each round, so
        // the dialogs are closed by a real change of scene.
        Go(i % 2 ? home : shop);
        ASSERT_TRUE(information.IsCompleted() && answer.IsCompleted()) << i;
    }
    // Back to the scene of the baseline, since another scene could keep a different number of
    // flows.
    Go(home);
    Settle(60);
    EXPECT_EQ(Platform::Async::TaskScheduler::SuspendedFlowCount(), before);
}

TEST_F(SceneSwitchTest, OverlappingLoadingRequestsShowTheNewestText) {
    auto* barrier = app().loadingBarrier.get();
    using State = UI::LoadingBarrier::BarrierState;
    // Each request returns a handle that ends only that request. B shows first as the newest text.
    // Once B ends, the request with empty text is the newest left, but it has nothing to show, so
    // A appears. When A ends too, the barrier stays up as a plain mask, and it hides with the last
    // request.
    auto a = app().EnableLoadingBarrier("A");
    auto none = app().EnableLoadingBarrier("");
    auto b = app().EnableLoadingBarrier("B");
    Settle(30);
    EXPECT_EQ(barrier->loadingText->text(), "B");
    app().DisableLoadingBarrier(b);
    Settle(30);
    EXPECT_EQ(barrier->loadingText->text(), "A");
    app().DisableLoadingBarrier(a);
    Settle(30);
    EXPECT_EQ(barrier->CurrentBarrierState(), State::Mask);
    app().DisableLoadingBarrier(none);
    Settle(30);
    EXPECT_EQ(barrier->CurrentBarrierState(), State::Hide);
}

TEST_F(SceneSwitchTest, TheBackActionClosesTheOverlayThenAsksTheSceneThenGoesBack) {
    // The scene's handler takes the back press and, while stay is set, keeps the scene from
    // changing.
    auto keeper = Platform::Scenes::SceneReference(AddScene("Keeper", TestSceneSpec{.handlesBack = true, .staysOnBack = true}));
    Go(home);
    Go(keeper);
    auto information = app().NotifyInformation("Info", "close me");
    ASSERT_TRUE(RunUntil([&] { return Live<UI::NotificationDialog>().size() == 1; }));
    Settle(30);
    ASSERT_TRUE(RunUntilDone(app().Back()));
    ASSERT_TRUE(RunUntilDone(information));
    auto* handler = CurrentRoot()->mainUIRoot->GetComponent<Orvik::Testing::TestBack>();
    EXPECT_EQ(handler->presses, 0) << "the open dialog took the press";
    Settle(30);
    ASSERT_TRUE(RunUntilDone(app().Back()));
    EXPECT_EQ(handler->presses, 1);
    Settle(60);
    EXPECT_EQ(app().CurrentSceneName(), "Keeper") << "its handler kept the scene";
    // From here the handler lets the press through, so going back from Keeper reaches Home, the
    // entry before it.
    handler->stay = false;
    auto first = app().Back();
    // Called with no frame in between, while the first press is still being handled.
    auto second = app().Back();
    EXPECT_TRUE(second.IsCompleted()) << "a press while one runs is dropped";
    EXPECT_EQ(handler->presses, 2) << "the scene was asked once";
    ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Home"; }));
}

TEST_F(SceneSwitchTest, ScreensOpenTheTextInputDialogThroughTheApplicationsFactory) {
    Go(home);
    // The most recently listed context belongs to the loaded scene. Resolving from its container
    // and getting the application's own factory shows that a scene container also finds bindings
    // of the application context.
    auto* sceneContainer = Live<Platform::Scenes::SceneContext>().back()->Container();
    auto factory = sceneContainer->Resolve<UI::TextInputDialogFactory>();
    EXPECT_EQ(factory, Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<UI::TextInputDialogFactory>())
        << "one factory, bound in the application context";
    auto made = factory->Create();
    ASSERT_TRUE(RunUntilDone(made));
    auto* dialog = made.GetResult();
    ASSERT_NE(dialog, nullptr);
    // The factory only makes the dialog. Putting it on the modal stack is what ties it to the
    // scene, so that the switch at the end destroys it.
    App::DoModal(dialog->gameObject()->GetComponent<UI::UIRoot>());
    std::vector<std::string> entered;
    dialog->OnConfirm().Subscribe([&](const std::string& text) { entered.push_back(text); });
    ASSERT_TRUE(RunUntilDone(dialog->Show("Name", "Enter a name")));
    dialog->inputField->SetText("Rin");
    dialog->confirmButton->onClick.Invoke();
    // One click must raise the event exactly once, with the text as it stands in the field.
    EXPECT_EQ(entered, std::vector<std::string>{"Rin"});
    Go(shop);
    EXPECT_TRUE(Live<UI::TextInputDialog>().empty()) << "stacked as destroyed on scene change";
}

TEST_F(SceneSwitchTest, ToastsReachTheApplicationContextsToaster) {
    auto text = App::Toast("saved", false, {});
    ASSERT_TRUE(RunUntil([&] { return !Live<UI::Toast>().empty(); }));
    EXPECT_EQ(Live<UI::Toast>()[0]->content->text(), "saved");
    // Requested while the first toast is still showing; it has to get its turn afterwards.
    auto level = App::Toast(Shop::BattlePassPurchaseLevelToastArg(3, 5));
    ASSERT_TRUE(RunUntilDone(text, 2000));
    // Both kinds use the same Toast type, and the active level part tells them apart. The list is
    // checked for being empty first, because there may be no toast at all between the two.
    ASSERT_TRUE(RunUntil([&] { return !Live<UI::Toast>().empty() && Live<UI::Toast>()[0]->purchaseLevelRoot->activeSelf(); }, 600));
    // The second argument is the level reached: going from 3 to 5 shows 5.
    EXPECT_EQ(Live<UI::Toast>()[0]->purchaseLevelToText->text(), "5");
    ASSERT_TRUE(RunUntilDone(level, 2000));
}

TEST_F(SceneSwitchTest, AReviewRequestFollowsTheNextSwitchOnceAndIsStored) {
    // The request status is stored with the player, so a login has to come first.
    auto account = Authentication::Authentication::Instance()->CreateAccount(AppSetting::BackendTitleId(), true);
    ASSERT_TRUE(RunUntilDone(account));
    ASSERT_TRUE(account.GetResult()) << "a logged-in player";
    auto* container = Platform::Scenes::SceneContext::ApplicationContainer();
    // Reads the status afresh through the repository on each call, with the session current at
    // that moment, so it shows what was really stored and not a flag of the application.
    auto stored = [&] {
        auto read = container->Resolve<Repository::ReviewStatusRepository>()->Get(
            RemoteAPI::APIContext(Authentication::Authentication::Instance()->CurrentSession()));
        EXPECT_TRUE(RunUntilDone(read));
        return read.GetResult().IsRequested;
    };
    EXPECT_FALSE(stored());
    app().IsReviewRequest = true;
    auto first = App::LoadMainScene(home);
    // Waits for the scene to show and not for the task, which ends only after the prompt. This is
    // the moment at which the count must still be zero.
    ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Home"; }));
    EXPECT_EQ(Platform::Device::StoreReview::RequestCount(), 0) << "the prompt waits a second after the scene shows";
    ASSERT_TRUE(RunUntilDone(first));
    EXPECT_EQ(Platform::Device::StoreReview::RequestCount(), 1);
    EXPECT_TRUE(stored()) << "kept in the player's user data";
    // The switch uses up the flag, so a later switch does not ask unless the flag is set again.
    EXPECT_FALSE(app().IsReviewRequest);
    // Even with the flag set again, the stored status keeps the second switch from prompting, and
    // the count stays at one.
    app().IsReviewRequest = true;
    Go(shop);
    EXPECT_EQ(Platform::Device::StoreReview::RequestCount(), 1) << "asked once per player";
}

}  // namespace
