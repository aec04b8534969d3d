/*
 * Boots the shell and checks that App's static calls reach the live UI: toasts appear through the
 * application's toaster, and the Escape key answers an open dialog with false.
 */
#include <gtest/gtest.h>

#include "platform/input/ScriptedInputBackend.h"
#include "src/app/App.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/Toast.h"
#include "src/ui/ToasterController.h"
#include "tests/app/AppFixture.h"

using namespace Orvik;

namespace {

class AppControlsTest : public Orvik::Testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(Boot());
    }
};

TEST_F(AppControlsTest, TheApplicationsToastsGoThroughTheToasterOfTheApplicationContext) {
    ASSERT_NE(UI::ToasterController::Instance(), nullptr);
    auto text = App::Toast("saved", false, {});
    auto level = App::Toast(Shop::BattlePassPurchaseLevelToastArg(3, 5));
    ASSERT_TRUE(RunUntil([&] { return Live<UI::Toast>().size() == 1; }));
    EXPECT_EQ(Live<UI::Toast>()[0]->content->text(), "saved");
    ASSERT_TRUE(RunUntilDone(level));
    // GetResult throws again whatever the task failed with, so a toast call that ended in an error
    // fails the test here.
    text.GetResult();
    level.GetResult();
}

TEST_F(AppControlsTest, TheBackKeyFromTheInputSystemClosesTheTopDialog) {
    auto input = Platform::Input::ScriptedInputBackend::Install();
    auto answer = App::Confirm("Q", "Sure?");
    ASSERT_TRUE(RunUntil([&] { return Live<UI::ConfirmationDialog>().size() == 1; }));
    // The dialog exists before its opening fade has ended, so the key press waits some frames.
    Settle(30);
    input->KeyPress(Platform::Input::Key::Escape);
    ASSERT_TRUE(RunUntilDone(answer));
    EXPECT_FALSE(answer.GetResult());
}

}  // namespace
