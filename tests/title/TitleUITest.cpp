/*
 * Plays the title screen's sequence frame by frame and checks what is on screen, when the music
 * stops and starts, and how taps and the back key change the flow. The fixture builds one TitleUI
 * with shipped templates and replaces its music callbacks with a log. Show() returns at once while
 * the attention screen and then the title play over the following frames, so the tests step frames
 * with a limit and look at live views instead of awaiting Show(). Timing is judged in frames at 60
 * a second, with a little slack. The later tests put the title on screen first, then press
 * buttons, answer the quit dialog or close the tracking dialog.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Text.h"

#include "src/title/AppTrackingTransparencyDialog.h"
#include "src/title/TitleAttentionView.h"
#include "src/title/TitleTemplates.h"
#include "src/title/TitleTexts.h"
#include "src/title/TitleUI.h"
#include "src/title/TitleView.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/DialogParts.h"
#include "tests/title/TitleFixture.h"

using namespace Orvik::Title;
using Platform::Core::GameObject;
using Platform::Reactive::Unit;

namespace {

class TitleUITest : public Orvik::Testing::TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        ui = GameObject::Create("TitleUI")->AddComponent<TitleUI>();
        ui->attentionUITemplate = TitleTemplates::AttentionScreenTemplate();
        ui->titleUITemplate = TitleTemplates::TitleScreenTemplate();
        ui->appTrackingTransparencyDialogTemplate = TitleTemplates::AppTrackingTransparencyDialogTemplate();
        ui->bgm.stop = [this] { music.push_back("stop"); };
        ui->bgm.play = [this] { music.push_back("play"); };
    }
    void TearDown() override {
        // The time scale is global, and one test sets it to zero. Restoring it here covers the
        // case where that test stops early on a failed assertion, which would otherwise leave
        // later tests with time standing still.
        Platform::Core::Time::SetTimeScale(1.0f);
        TitleFixture::TearDown();
    }

    TitleAttentionView* Attention() const { return Only<TitleAttentionView>(); }
    TitleView* Title() const { return Only<TitleView>(); }
    // The title view exists for a while before it becomes the current view, so both are checked.
    // The cast gives the pointer the interface type that CurrentView() is compared with, and the
    // null check in front keeps the comparison from matching when neither is there.
    bool TitleOnScreen() const { return Title() && ui->CurrentView() == static_cast<ITitleView*>(Title()); }
    // Frames run until the title view exists.
    int FramesUntilTitle(int limit = 600) {
        // Returns the limit when no title appears, so a stuck sequence ends in a failed range
        // check or a failed null check in the caller instead of an endless loop.
        int frames = 0;
        while (!Title() && frames < limit) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }
    void ShowUntilTitleOnScreen() {
        static_cast<void>(ui->Show());
        ASSERT_TRUE(RunUntil([&] { return TitleOnScreen(); }, 600));
    }

    TitleUI* ui = nullptr;
    std::vector<std::string> music;
};

// Fade-in, text fade-in, the wait, text fade-out: 0.3 + 0.3 + 2.0 + 0.3 seconds at 60 frames.
constexpr int FullAttentionFrames = 174;

TEST_F(TitleUITest, TheSequenceShowsTheAttentionThenTheTitleInOrderAndTime) {
    auto shown = ui->Show();
    // The returned task is done before a single frame has run. It says nothing about the sequence
    // having ended.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(music, std::vector<std::string>{"stop"});
    ASSERT_NE(Attention(), nullptr);
    EXPECT_EQ(ui->CurrentView(), static_cast<ITitleView*>(Attention()));
    EXPECT_EQ(Title(), nullptr);

    int frames = FramesUntilTitle();
    // Accepts 172 to 184 frames. The lower bound catches a step that was dropped, the upper one a
    // step that was added or run twice.
    EXPECT_GE(frames, FullAttentionFrames - 2);
    EXPECT_LE(frames, FullAttentionFrames + 10);
    EXPECT_EQ(music, (std::vector<std::string>{"stop", "play"}));
    // The attention screen stays, without its text, until the title has faded in.
    ASSERT_NE(Attention(), nullptr);
    EXPECT_TRUE(Attention()->fader->Visible());
    EXPECT_FALSE(Attention()->textFader->Visible());
    EXPECT_EQ(ui->CurrentView(), static_cast<ITitleView*>(Attention()));

    // FramesUntilTitle() stopped as soon as the title object existed, while the attention view was
    // still current. This waits for the handover, and the title's texts are read after it.
    ASSERT_TRUE(RunUntil([&] { return TitleOnScreen(); }, 60));
    EXPECT_EQ(Title()->versionText->text(), Platform::Core::Application::version());
    EXPECT_EQ(Title()->accountLinkText->text(), TitleTexts::ImportCaption);
    ASSERT_NE(Title()->Background(), nullptr);
    // The background has no parent, so it is a root object of its own and does not follow the
    // title view's transform.
    EXPECT_EQ(Title()->Background()->transform()->parent(), nullptr);
    // Then the whole attention screen fades out and goes.
    ASSERT_TRUE(RunUntil([&] { return Attention() == nullptr && Live<TitleAttentionView>().empty(); }, 60));
    EXPECT_TRUE(Title()->fader->Visible());
}

struct SkipCase {
    const char* name;
    // Seconds after Show(). The screen fades in until 0.3, the text until 0.6, and the wait lasts
    // until 2.6, so a skip counts when it falls between 0.6 and 2.6.
    double atSeconds;
    bool backKey;  // else a tap on the skip button
    int expectedFrames;
};

class TitleUISkipTest : public TitleUITest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(TitleUISkipTest, OnlyASkipDuringTheWaitShortensIt) {
    const auto& c = GetParam();
    static_cast<void>(ui->Show());
    RunSeconds(c.atSeconds);
    ASSERT_NE(Attention(), nullptr);
    if (c.backKey) {
        // Passed by reference as true so that the change to false can be seen: the back key was
        // handled within the title screen and asks for no scene change.
        bool withSceneTransition = true;
        EXPECT_TRUE(ui->OnBack(withSceneTransition).IsCompleted());
        EXPECT_FALSE(withSceneTransition);
    } else {
        TapOn(Attention()->skipButton.get());
    }
    // Frames already run before the skip are added to those run after it, so the total counts from
    // Show(). The 0.5 rounds instead of cutting off: 0.45 seconds gives 27 frames even if the
    // product lands just below 27.
    int frames = static_cast<int>(c.atSeconds * 60.0 + 0.5) + FramesUntilTitle();
    EXPECT_GE(frames, c.expectedFrames - 2);
    EXPECT_LE(frames, c.expectedFrames + 10);
}

// An early skip is dropped, not remembered, so those cases keep the full 174 frames. A skip in the
// wait leaves just the 0.3 second text fade-out, 18 frames: at 1.0 second that makes 60 + 18 = 78,
// at 1.5 seconds 90 + 18 = 108.
INSTANTIATE_TEST_SUITE_P(Cases, TitleUISkipTest,
                         ::testing::Values(SkipCase{"TapDuringTheFadeIn", 0.1, false, FullAttentionFrames},
                                           SkipCase{"BackDuringTheTextFadeIn", 0.45, true, FullAttentionFrames},
                                           SkipCase{"TapDuringTheWait", 1.0, false, 60 + 18},
                                           SkipCase{"BackDuringTheWait", 1.5, true, 90 + 18}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleUITest, WithTimeStoppedOnlyTheBackKeyEndsTheWait) {
    static_cast<void>(ui->Show());
    // 0.8 seconds lies inside the wait, which starts at 0.6, so time stops there and not during a
    // fade.
    RunSeconds(0.8);
    Platform::Core::Time::SetTimeScale(0.0f);
    RunSeconds(10.0);
    EXPECT_EQ(Title(), nullptr);
    bool withSceneTransition = true;
    static_cast<void>(ui->OnBack(withSceneTransition));
    // The key is pressed while time still stands. Time must run again before the text can fade
    // out, which takes 18 frames; 24 leaves six to spare.
    Platform::Core::Time::SetTimeScale(1.0f);
    EXPECT_LE(FramesUntilTitle(), 24);
}

TEST_F(TitleUITest, TheButtonsReachTheirStreamsOnlyOnceTheTitleHasShown) {
    int start = 0, twitter = 0, accountLink = 0, titleMenu = 0;
    // The inner lambda outlives the call that makes it. Its reference reaches the counter in the
    // test body, not the parameter, so it stays valid as long as that counter does.
    auto count = [](int& n) { return [&n](const Unit&) { ++n; }; };
    auto s1 = ui->OnStartButtonClicked().Subscribe(count(start));
    auto s2 = ui->OnTwitterButtonClicked().Subscribe(count(twitter));
    auto s3 = ui->OnAccountLinkButtonClicked().Subscribe(count(accountLink));
    auto s4 = ui->OnTitleMenuButtonClicked().Subscribe(count(titleMenu));
    static_cast<void>(ui->Show());
    FramesUntilTitle();
    ASSERT_NE(Title(), nullptr);
    // Still fading in: nobody listens yet.
    for (auto* button : {Title()->startButton.get(), Title()->twitterButton.get(), Title()->accountLinkButton.get(),
                         Title()->titleMenuButton.get()})
        button->onClick.Invoke();
    EXPECT_EQ(start + twitter + accountLink + titleMenu, 0);
    ASSERT_TRUE(RunUntil([&] { return TitleOnScreen() && Title()->fader->Visible(); }, 60));

    struct Case {
        const char* name;
        Platform::UI::Button* button;
        int* counter;
    };
    const std::vector<Case> cases = {{"start", Title()->startButton.get(), &start},
                                     {"twitter", Title()->twitterButton.get(), &twitter},
                                     {"account link", Title()->accountLinkButton.get(), &accountLink},
                                     {"title menu", Title()->titleMenuButton.get(), &titleMenu}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = start + twitter + accountLink + titleMenu;
        TapOn(c.button);
        EXPECT_EQ(*c.counter, 1);
        // The sum goes from 0 to 1, then 2, 3 and 4. Together with the button's own counter being
        // 1, this shows that no tap reached a second stream.
        EXPECT_EQ(start + twitter + accountLink + titleMenu, before + 1);
    }
}

TEST_F(TitleUITest, AClickWithoutASubscriberIsLost) {
    ShowUntilTitleOnScreen();
    Title()->startButton->onClick.Invoke();
    int starts = 0;
    auto subscription = ui->OnStartButtonClicked().Subscribe([&](const Unit&) { ++starts; });
    EXPECT_EQ(starts, 0);
    Title()->startButton->onClick.Invoke();
    EXPECT_EQ(starts, 1);
}

TEST_F(TitleUITest, TheBackKeyOnTheTitleAsksBeforeQuitting) {
    MakeApp();
    ShowUntilTitleOnScreen();
    auto* title = Title();
    // Cancel has to come first: the OK answer leaves a quit request behind, and the cancel round
    // expects none. It also shows that the back key can ask again after a refusal.
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "OK" : "cancel");
        bool withSceneTransition = true;
        EXPECT_TRUE(ui->OnBack(withSceneTransition).IsCompleted());
        EXPECT_FALSE(withSceneTransition);
        ASSERT_TRUE(RunUntil([&] { return Live<Orvik::UI::ConfirmationDialog>().size() == 1; }, 60));
        auto* dialog = Live<Orvik::UI::ConfirmationDialog>().front();
        EXPECT_EQ(dialog->titleText->text(), TitleTexts::QuitTitle);
        EXPECT_EQ(dialog->messageText->text(), TitleTexts::QuitMessage);
        RunSeconds(0.5);
        Orvik::UI::DialogParts::RaiseClick(answer ? dialog->confirmButton : dialog->cancelButton);
        ASSERT_TRUE(RunUntil([&] { return Live<Orvik::UI::ConfirmationDialog>().empty(); }, 120));
        RunFrames(2);
        EXPECT_EQ(Platform::Core::Application::QuitRequested(), answer);
        // The same view object must survive both answers; a title rebuilt behind the dialog would
        // fail here.
        EXPECT_EQ(Title(), title);
        EXPECT_TRUE(TitleOnScreen());
    }
}

TEST_F(TitleUITest, TheTrackingDialogEndsOnceClosedAndGone) {
    auto showing = ui->ShowAppTrackingTransparency();
    ASSERT_TRUE(RunUntil([&] { return Only<AppTrackingTransparencyDialog>() && Only<AppTrackingTransparencyDialog>()->fader->Visible(); }, 60));
    auto* dialog = Only<AppTrackingTransparencyDialog>();
    // The stream is taken while the dialog is alive, because the dialog is destroyed by the time
    // the late subscription is made below.
    auto close = dialog->OnClose();
    EXPECT_FALSE(showing.IsCompleted());
    RunSeconds(0.5);  // faded in: the button takes taps
    TapOn(dialog->nextButton.get());
    ASSERT_TRUE(RunUntilDone(showing, 60));
    EXPECT_EQ(Outcome(showing), "ok");
    RunFrames(1);
    EXPECT_TRUE(Live<AppTrackingTransparencyDialog>().empty());
    // Closed already: a late subscriber still hears the close and the end.
    int values = 0;
    bool completed = false;
    close.Subscribe([&](const Unit&) { ++values; }, nullptr, [&] { completed = true; });
    EXPECT_EQ(values, 1);
    EXPECT_TRUE(completed);
}

}  // namespace
