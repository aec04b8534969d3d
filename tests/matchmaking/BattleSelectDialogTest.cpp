/*
 * Checks that the dialog's eight buttons feed eight separate streams, and that they do so only
 * while the dialog is shown. A table pairs each stream with its button. The test subscribes to all
 * the streams first, taps the buttons in table order and compares every counter after each tap,
 * then hides the dialog and taps once more.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/reactive/Unit.h"
#include "src/matchmaking/lineup/BattleMatchMakingLineupTemplates.h"
#include "src/matchmaking/lineup/BattleSelectDialog.h"
#include "tests/ui/UiTestFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

class BattleSelectDialogTest : public UiTestFixture {};

TEST_F(BattleSelectDialogTest, EachStreamEmitsOncePerClickOfItsOwnButtonWhileShown) {
    auto* root = Spawn(BattleMatchMakingLineupTemplates::BattleSelectDialogTemplate());
    // The search includes inactive children, so the dialog is found whatever its state before it
    // is first shown.
    auto* dialog = root->GetComponentInChildren<BattleSelectDialog>(true);
    RunFrames(1);
    EXPECT_FALSE(dialog->Visible());
    auto show = dialog->Show();
    ASSERT_TRUE(RunUntilDone(show));
    EXPECT_TRUE(dialog->Visible());

    using Stream = Observable<Unit> (BattleSelectDialog::*)() const;
    using Button = Platform::Core::Ref<UI::OrvikButton> BattleSelectDialog::*;
    // Pointers to members let one loop subscribe and tap for any entry. A new button needs just
    // another row, since the counters are sized from the table.
    struct Case {
        const char* name;
        Stream stream;
        Button button;
    };
    const Case cases[] = {
        {"1v1 killer", &BattleSelectDialog::OnStart1V1MatchMakingAsKillerButton, &BattleSelectDialog::start1v1MatchMakingAsKillerButton},
        {"1v1 survivor", &BattleSelectDialog::OnStart1V1MatchMakingAsSurvivorButton,
         &BattleSelectDialog::start1v1MatchMakingAsSurvivorButton},
        {"single killer", &BattleSelectDialog::OnStartSingleAsKillerButton, &BattleSelectDialog::startSingleAsKillerButton},
        {"single survivor", &BattleSelectDialog::OnStartSingleAsSurvivorButton, &BattleSelectDialog::startSingleAsSurvivorButton},
        {"create room", &BattleSelectDialog::OnCreateRoomButton, &BattleSelectDialog::createRoomButton},
        {"join room", &BattleSelectDialog::OnJoinRoomButton, &BattleSelectDialog::joinRoomButton},
        {"battle top", &BattleSelectDialog::OnBattleTopButton, &BattleSelectDialog::battleTopButton},
        {"cancel", &BattleSelectDialog::OnCancelButtonClicked, &BattleSelectDialog::cancelButton},
    };
    int counts[std::size(cases)] = {};
    // The index is captured by value, so each handler keeps its own counter. AddTo ties the
    // subscription to the dialog's lifetime.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        Platform::Reactive::AddTo((dialog->*cases[i].stream)().Subscribe([&counts, i](Unit) { ++counts[i]; }), dialog);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        TapOn((dialog->*cases[i].button).get());
        RunFrames(1);
        // After the third tap the counters must read 1, 1, 1, 0, 0, 0, 0, 0. A stream wired to the
        // wrong button would show up as an early 1, and a double emission as a 2.
        for (std::size_t j = 0; j < std::size(cases); ++j) EXPECT_EQ(counts[j], j <= i ? 1 : 0) << cases[i].name << " -> " << cases[j].name;
    }

    auto hide = dialog->Hide();
    ASSERT_TRUE(RunUntilDone(hide));
    EXPECT_FALSE(dialog->Visible());
    // Cancel is the last row of the table, so its counter already stands at 1 from the loop and
    // must stay there.
    TapOn(dialog->cancelButton.get());
    RunFrames(1);
    EXPECT_EQ(counts[std::size(cases) - 1], 1) << "a faded-out dialog takes no taps";
}

}  // namespace
}  // namespace Orvik::Testing
