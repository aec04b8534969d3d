/*
 * Registers small template layouts with the input view, switches between them and checks which
 * instance ends up shown. SetLayout only requests a switch, so the tests then run frames until the
 * view reports that none is running. Two subscriptions made in set-up record the outcome: one
 * appends the shown template's name on a layout change, the other counts finished runs of
 * switches. Both also pick up events from earlier steps, so a test resets them just before the
 * part it measures.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "tests/battle/hudinput/InputViewFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;

// Layouts registered with the input view and switched to.
class InputViewLayoutTest : public InputViewFixture {
protected:
    void SetUp() override {
        InputViewFixture::SetUp();
        // Only puts the templates in the catalog; a test still has to register them with the view
        // under an id. The builder captures name by value because it may run after this loop step
        // has ended.
        for (const std::string name : {"A", "B"})
            layouts[name] = AddLayoutTemplate("Test/Layout" + name, [name] {
                return InputViewLayout(name, {{ButtonActionType::Jump, {"<Gamepad>/buttonSouth"}}});
            });
        subscriptions.Add(view->OnLayoutChanged().Subscribe([this](auto) { shown.push_back(Shown()); }));
        subscriptions.Add(view->OnLayoutChangingFinished().Subscribe([this](auto) { ++finished; }));
    }
    void TearDown() override {
        // The callbacks capture this and read the view, so they must end before the base class
        // takes the engine down.
        subscriptions.Dispose();
        InputViewFixture::TearDown();
    }
    // The template name of the shown layout instance.
    std::string Shown() const {
        auto* layout = view->CurrentInputButtons();
        if (!layout) return "none";
        // Cuts an instance suffix that starts with a parenthesis: "A(1)" gives "A". Without one,
        // find returns npos and substr keeps the whole name.
        auto name = layout->gameObject()->name();
        return name.substr(0, name.find('('));
    }
    // Runs until no switch runs (at most a second).
    void SettleLayouts() { ASSERT_TRUE(RunUntil([&] { return !view->LayoutChanging(); }, 60)); }

    // Keyed by template name in upper case; the ids given to the view are separate, lower-case
    // strings.
    std::map<std::string, Platform::Assets::AssetReference> layouts;
    std::vector<std::string> shown;
    int finished = 0;
    Platform::Reactive::CompositeDisposable subscriptions;
};

TEST_F(InputViewLayoutTest, QuickSwitchesAreAllShownInOrderAndTheLastStays) {
    RegisterInputViewLayout("a", layouts["A"]);
    RegisterInputViewLayout("b", layouts["B"]);
    // An empty third layout as the starting point, so that the first switch to "a" below is a real
    // change.
    RegisterInputViewLayout("c", AddLayoutTemplate("Test/LayoutC", [] { return InputViewLayout("C", {}); }));
    EXPECT_EQ(finished, 1) << "idle: fires on subscription";
    view->SetLayout("c");
    SettleLayouts();
    shown.clear();
    finished = 0;

    // No frame runs between these calls, so the requests pile up. Starting from "c", the first
    // three each differ from the id before them and give three entries in shown; the fourth does
    // not and adds none.
    view->SetLayout("a");
    view->SetLayout("b");
    view->SetLayout("a");
    view->SetLayout("a");  // the current id again: nothing, even mid-switch
    EXPECT_TRUE(view->LayoutChanging());
    SettleLayouts();
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(view->CurrentLayoutId(), "a");
    EXPECT_EQ(finished, 1) << "once for the whole run";
    // Leaves time for the replaced instances to go before the live ones are counted.
    RunFrames(2);
    EXPECT_EQ(InputViewLive<Battle::InGameInputButtonsView>(), 1) << "every replaced layout is destroyed";
}

TEST_F(InputViewLayoutTest, UnknownIdsAndRepeatedRegistrationsChangeNothing) {
    RegisterInputViewLayout("a", layouts["A"]);
    RegisterInputViewLayout("a", layouts["B"]);  // the first template stays
    view->SetLayout("never registered");
    EXPECT_FALSE(view->LayoutChanging());
    EXPECT_EQ(view->CurrentLayoutId(), "");
    view->SetLayout("a");
    SettleLayouts();
    // Tells which template id "a" kept: had the second registration won, this would read "B".
    EXPECT_EQ(Shown(), "A");

    // A reference the catalog does not know loads no template: its id stays unknown.
    RegisterInputViewLayout("lost", Platform::Assets::AssetReference("ffffffffffffffffffffffffffffffff"));
    // Awaiting the failed registration does not throw here, so HasLayout is what reveals the
    // failure.
    EXPECT_FALSE(view->HasLayout("lost"));
    view->SetLayout("lost");
    EXPECT_EQ(view->CurrentLayoutId(), "a");
}

// A template that cannot become a layout (here: no buttons view on it) ends its own step only: the
// switches behind it still run and the view goes back to idle.
TEST_F(InputViewLayoutTest, AFailedLoadDoesNotBlockTheSwitchesAfterIt) {
    // Registration accepts this template; the failure comes only when a switch tries to show it.
    auto broken = AddLayoutTemplate("Test/Broken", [] { return Platform::Core::GameObject::CreateTemplate("Broken"); });
    RegisterInputViewLayout("broken", broken);
    RegisterInputViewLayout("b", layouts["B"]);
    Platform::Core::LogCapture log;

    view->SetLayout("broken");
    view->SetLayout("b");
    SettleLayouts();
    EXPECT_EQ(Shown(), "B");
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "The input layout could not be shown"));

    // Behind a shown layout the failing step runs after a fade-out, within a run of switches.
    finished = 0;
    view->SetLayout("broken");
    EXPECT_TRUE(view->LayoutChanging());
    SettleLayouts();
    EXPECT_EQ(finished, 1);
    // The old layout "B" is gone and nothing took its place, so callers must expect null here.
    EXPECT_EQ(view->CurrentInputButtons(), nullptr);
    RegisterInputViewLayout("a", layouts["A"]);
    view->SetLayout("a");
    SettleLayouts();
    EXPECT_EQ(Shown(), "A") << "a later switch is not stuck behind the failure";
}

TEST_F(InputViewLayoutTest, ANewLayoutTakesTheMaskTheTimersAndTheVisibility) {
    RegisterInputViewLayout("a", layouts["A"]);
    RegisterInputViewLayout("b", layouts["B"]);
    // Set while no layout exists: the view has to remember the mask and the visibility and hand
    // them to the layout it creates later.
    view->SetButtonActionMask(ButtonActionType::Attack);
    view->Show();
    view->SetLayout("a");
    SettleLayouts();
    auto* first = view->CurrentInputButtons();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Mask(), ButtonActionType::Attack);
    ASSERT_TRUE(RunUntil([&] { return first->Visible(); }, 60)) << "a visible view fades its layout in";

    view->ClearButtonActionMask();
    // All 32 bits set lets every action through, and the change reaches the layout already shown.
    EXPECT_EQ(static_cast<std::uint32_t>(first->Mask()), 0xFFFFFFFFu);
    view->Hide();
    ASSERT_TRUE(RunUntil([&] { return !first->Visible(); }, 60));
    view->SetLayout("b");
    SettleLayouts();
    auto* second = view->CurrentInputButtons();
    // Extra frames give an unwanted fade-in time to show itself; a check right after the switch
    // could pass too early.
    RunFrames(5);
    EXPECT_FALSE(second->Visible()) << "a hidden view keeps its new layout out";
}

TEST_F(InputViewLayoutTest, MovementFollowsTheShownLayoutAndToggles) {
    view->SetMovement(Battle::CharacterMovement::Walk);
    EXPECT_EQ(view->Movement(), Battle::CharacterMovement::Run) << "no layout yet: unchanged";

    RegisterInputViewLayout("a", layouts["A"]);
    view->SetLayout("a");
    SettleLayouts();
    struct Case {
        Battle::CharacterMovement from, to;
    };
    // Walk is not part of the toggle's cycle: from Walk it goes to Sneak, and from there to Run.
    // Dying is left alone.
    for (const auto& c : {Case{Battle::CharacterMovement::Walk, Battle::CharacterMovement::Sneak},
                          Case{Battle::CharacterMovement::Run, Battle::CharacterMovement::Sneak},
                          Case{Battle::CharacterMovement::Sneak, Battle::CharacterMovement::Run},
                          Case{Battle::CharacterMovement::Dying, Battle::CharacterMovement::Dying}}) {
        view->SetMovement(c.from);
        view->ToggleMovement();
        EXPECT_EQ(view->Movement(), c.to) << static_cast<int>(c.from);
    }
}

}  // namespace
}  // namespace Orvik::Testing
