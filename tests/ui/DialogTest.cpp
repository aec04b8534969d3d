/*
 * Runs the confirmation, notification and text-input dialogs on a real CanvasStacker and checks
 * how taps, the back key and fading interact. Confirm plays the part of a calling screen as a
 * coroutine: it creates a dialog, waits for an answer, then hides and destroys it. The test body
 * runs alongside, pumping frames and tapping, and follows its progress through `confirmation` and
 * `shownFully`. The other two dialogs are driven directly, without such a flow, so their tests
 * show what the dialog does before a caller reacts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/async/TaskCompletionSource.h"
#include "platform/reactive/Operators.h"
#include "platform/ui/CanvasGroup.h"
#include "src/addressable/AssetLoader.h"
#include "src/ui/CanvasStacker.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/NotificationDialog.h"
#include "src/ui/TextInputDialog.h"
#include "src/ui/UITemplates.h"
#include "tests/ui/UiTestFixture.h"

using namespace Orvik::UI;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Core::GameObject;
using Platform::Core::Object;
using Platform::Reactive::Unit;
using Platform::UI::RenderMode;

namespace {

class DialogTest : public Orvik::Testing::UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        // The stacker lives on the spawned overlay object, and the field is only a pointer to it.
        stacker = Spawn(UITemplates::OverlayStackTemplate(std::make_shared<UILayer>(RenderMode::ScreenSpaceOverlay, 100)))
                      ->GetComponent<CanvasStacker>();
        confirmationTemplate = AddTemplate("UI/ConfirmationDialog.prefab", UITemplates::ConfirmationDialogTemplate);
        notificationTemplate = AddTemplate("UI/NotificationDialog.prefab", UITemplates::NotificationDialogTemplate);
        textInputTemplate = AddTemplate("UI/TextInputDialog.prefab", UITemplates::TextInputDialogTemplate);
    }

    // The caller's flow around a confirmation: stack, show, first answer, hide, destroy.
    Task<bool> Confirm(std::string title, std::string message) {
        auto creation = stacker->Create(loader, confirmationTemplate, true);
        GameObject* go = co_await creation;
        auto* dialog = go->GetComponent<ConfirmationDialog>();
        // Published before Show, so a test can inspect and tap the dialog while it is still fading
        // in.
        confirmation = dialog;
        // Both handlers capture copies that complete the same task. TrySetResult lets the first
        // answer stand and ignores a later one. Subscribing before Show keeps an answer that
        // arrives during the fade.
        TaskCompletionSource<bool> answer;
        auto yes = dialog->OnConfirm().Subscribe([answer](const Unit&) { answer.TrySetResult(true); });
        auto no = dialog->OnCancel().Subscribe([answer](const Unit&) { answer.TrySetResult(false); });
        co_await dialog->Show(title, message);
        shownFully = true;
        bool result = co_await answer.GetTask();
        // The subscriptions end before the fade-out, so a late tap cannot reach them.
        yes->Dispose();
        no->Dispose();
        co_await dialog->Hide();
        // Must follow the completed Hide; destroying earlier would cut the fade-out short. The
        // stack is checked as empty a frame later.
        loader.Destroy(go);
        co_return result;
    }

    // The created dialog, once it exists.
    template <class T>
    T* Created(const Task<GameObject*>& creation) {
        // An EXPECT, because a function that returns a value cannot use ASSERT.
        EXPECT_TRUE(RunUntilDone(creation, 60));
        return creation.GetResult()->GetComponent<T>();
    }

    CanvasStacker* stacker = nullptr;
    Orvik::AssetLoader loader;
    Platform::Assets::AssetReference confirmationTemplate, notificationTemplate, textInputTemplate;
    // Null until Confirm has created the dialog. Once Confirm completes, the dialog has been
    // destroyed and this pointer must not be used.
    ConfirmationDialog* confirmation = nullptr;
    bool shownFully = false;
};

TEST_F(DialogTest, ATapOnConfirmAnswersOnceTheDialogHasFadedIn) {
    auto answer = Confirm("確認", "よろしいですか？");
    ASSERT_TRUE(RunUntil([&] { return confirmation != nullptr; }, 60));
    EXPECT_EQ(confirmation->titleText->text(), "確認");
    EXPECT_EQ(confirmation->messageText->text(), "よろしいですか？");
    // The texts are already in place while input is still closed, so the order within Show is
    // visible here.
    EXPECT_FALSE(confirmation->GetComponent<Platform::UI::CanvasGroup>()->interactable);

    // While it fades in its buttons take nothing: the tap lands on the stack's mask.
    RunFrames(2);
    TapOn(confirmation->confirmButton.get());
    ASSERT_TRUE(RunUntil([&] { return shownFully; }, 60));
    // Confirm is already subscribed at this point, so an unfinished answer proves that the early
    // tap raised no click.
    EXPECT_FALSE(answer.IsCompleted());

    TapOn(confirmation->confirmButton.get());
    ASSERT_TRUE(RunUntilDone(answer, 60));
    EXPECT_TRUE(answer.GetResult());
    RunFrames(1);
    EXPECT_FALSE(stacker->Any());
    EXPECT_FALSE(stacker->Mask->gameObject()->activeSelf());
}

TEST_F(DialogTest, BackOnTheTopDialogClosesItAsCancel) {
    auto answer = Confirm("確認", "本当に削除しますか？");
    ASSERT_TRUE(RunUntil([&] { return shownFully; }, 60));
    ASSERT_TRUE(stacker->CanBack());
    auto back = stacker->Back();
    // The back call is done at once, while the flow behind it still has to hide and destroy the
    // dialog.
    EXPECT_TRUE(back.IsCompleted());
    ASSERT_TRUE(RunUntilDone(answer, 60));
    EXPECT_FALSE(answer.GetResult());
    RunFrames(1);
    EXPECT_FALSE(stacker->Any());
    EXPECT_FALSE(stacker->CanBack());
}

TEST_F(DialogTest, TheBackKeyRaisesTheClickEvenWhileTheButtonsTakeNoInput) {
    auto* notification = Created<NotificationDialog>(stacker->Create(loader, notificationTemplate, true));
    int oks = 0;
    auto subscription = notification->OnOk().Subscribe([&](const Unit&) { ++oks; });
    auto shown = notification->Show("お知らせ", "メンテナンスのお知らせ");
    bool flag = true;
    // Called straight after Show with no frame in between. The count is 1 immediately, so the
    // click is raised inside OnBack and does not wait for the fade.
    auto back = notification->OnBack(flag);
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_TRUE(flag);
    EXPECT_EQ(oks, 1);
    ASSERT_TRUE(RunUntilDone(shown, 60));
    subscription->Dispose();
    // The subscription is gone, so this tap on the now usable button must leave the count at 1.
    TapOn(notification->okButton.get());
    EXPECT_EQ(oks, 1);
}

TEST_F(DialogTest, TheTextInputDialogAnswersWithWhatTheFieldHolds) {
    auto* dialog = Created<TextInputDialog>(stacker->Create(loader, textInputTemplate, true));
    std::vector<std::string> confirmed;
    int cancels = 0;
    auto c = dialog->OnConfirm().Subscribe([&](const std::string& text) { confirmed.push_back(text); });
    auto x = dialog->OnCancel().Subscribe([&](const Unit&) { ++cancels; });
    auto shown = dialog->Show("名前の変更", "新しい名前を入力してください");
    ASSERT_TRUE(RunUntilDone(shown, 60));
    EXPECT_TRUE(dialog->Visible());

    TapOn(dialog->confirmButton.get());  // an empty field answers the empty text
    dialog->inputField->SetText("オルヴィク");
    TapOn(dialog->confirmButton.get());
    // The second tap on the same text answers again: confirming neither closes the dialog nor
    // clears the field, and both are left to the caller.
    TapOn(dialog->confirmButton.get());
    bool flag = true;
    (void)dialog->OnBack(flag);
    EXPECT_EQ(confirmed, (std::vector<std::string>{"", "オルヴィク", "オルヴィク"}));
    // The single cancel comes from OnBack, which must not add a confirmed text.
    EXPECT_EQ(cancels, 1);

    // The field keeps its text across shows.
    auto hidden = dialog->Hide();
    ASSERT_TRUE(RunUntilDone(hidden, 60));
    auto again = dialog->Show("名前の変更", "もう一度");
    ASSERT_TRUE(RunUntilDone(again, 60));
    // Show replaces the message but not the input, so a caller that wants an empty field has to
    // clear it.
    EXPECT_EQ(dialog->inputField->text(), "オルヴィク");
    EXPECT_EQ(dialog->messageText->text(), "もう一度");
    c->Dispose();
    x->Dispose();
}

}  // namespace
