/*
 * Presses the back key on the home scene of the shipped client, reached through the title, and
 * answers the confirmation dialog first with cancel, which stays home, then with confirm, which
 * leads back to the title.
 */
#include <gtest/gtest.h>

#include "platform/input/ScriptedInputBackend.h"
#include "src/home/scene/HomePresenter.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/DialogParts.h"
#include "tests/testing/ShippedClientFixture.h"

namespace Orvik::Testing {
namespace {

// Home as the client ships it, reached through the title.
using ShippedHomeTest = ShippedClientFixture;

TEST_F(ShippedHomeTest, TheBackKeyAsksForTheTitleAndNoStaysHome) {
    auto input = Platform::Input::ScriptedInputBackend::Install();
    ASSERT_TRUE(BootToTitle());
    ASSERT_TRUE(StartToHome());

    input->KeyPress(Platform::Input::Key::Escape);
    auto* question = Shown<UI::ConfirmationDialog>();
    ASSERT_NE(question, nullptr) << "the confirmation dialog opens from the shipped catalog";
    EXPECT_EQ(question->titleText->text(), "終了");
    EXPECT_EQ(question->messageText->text(), Home::HomePresenter::BackMessage);
    UI::DialogParts::RaiseClick(question->cancelButton);
    // Waits until no dialog is live, so that the search after the second key press cannot find
    // this one. The pointer is stale from here on and is fetched again below.
    ASSERT_TRUE(RunUntil([&] { return Live<UI::ConfirmationDialog>().empty(); }));
    Settle(30);
    EXPECT_FALSE(App::IsRebooting());
    EXPECT_EQ(app().CurrentSceneName(), "Home");

    input->KeyPress(Platform::Input::Key::Escape);
    question = Shown<UI::ConfirmationDialog>();
    ASSERT_NE(question, nullptr);
    UI::DialogParts::RaiseClick(question->confirmButton);
    EXPECT_TRUE(OnScene("Title"));
}

}  // namespace
}  // namespace Orvik::Testing
