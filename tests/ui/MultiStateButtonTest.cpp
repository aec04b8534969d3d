/*
 * Checks a button that moves to its next enterable state with each press and wraps around after
 * the last one. MakeButton builds three states whose names, sprites and tints differ, and its
 * subscription appends the name of each reported state to `seen`, so a whole run reads as a string
 * such as "ABCAB". Presses taps through the event system without running frames, which means the
 * state changes within the tap itself. Only the test of the pressed look after a submit depends on
 * time passing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/input/InputTypes.h"
#include "src/ui/MultiStateButton.h"
#include "tests/ui/ButtonFixture.h"

using namespace Orvik::UI;
using Platform::Math::Color;

namespace {

class MultiStateButtonTest : public Orvik::Testing::ButtonFixture {
protected:
    // States A, B, C with their own sprite and tint; `barred` names those that cannot be entered.
    MultiStateButton* MakeButton(const std::string& barred = "") {
        button = MakeControl<MultiStateButton>("Cycle", {400, 300}, [&](MultiStateButton* b) {
            int i = 0;
            for (std::string name : {"A", "B", "C"}) {
                MultiStateButton::State state;
                state.name = name;
                state.sprite = "sprite-" + name;
                // Red is 0.1 for A, 0.2 for B and 0.3 for C, so a tint tells which state is
                // applied.
                state.tintColor = Color(0.1f * static_cast<float>(++i), 0, 0, 1);
                state.transitionable = barred.find(name) == std::string::npos;
                b->states.push_back(state);
            }
        });
        button->OnChangedState().Subscribe([this](const MultiStateButton::State& s) { seen += s.Name(); });
        return button;
    }
    // Taps the button `count` times.
    void Presses(int count) {
        for (int i = 0; i < count; ++i) events->Tap({400, 300});
    }

    MultiStateButton* button = nullptr;
    std::string seen;
};

TEST_F(MultiStateButtonTest, PressesStepThroughTheStatesThatCanBeEntered) {
    struct Case {
        std::string barred;
        int presses;
        std::string seen;  // the current state on subscription, then one per press
    };
    // With B barred, A goes to C and then wraps to A. With B and C barred the search comes back to
    // A, which is entered and reported again on each press.
    for (const Case& c : {Case{"", 4, "ABCAB"}, Case{"B", 2, "ACA"}, Case{"BC", 2, "AAA"}}) {
        // Cleared before the button is made, because subscribing already writes the current state.
        seen.clear();
        MakeButton(c.barred);
        Presses(c.presses);
        EXPECT_EQ(seen, c.seen) << "barred " << c.barred;
        Platform::Core::Object::Destroy(button->gameObject());
        RunFrames(1);
    }
}

TEST_F(MultiStateButtonTest, EachStateGivesTheFaceItsSpriteAndTint) {
    MakeButton();
    auto* face = button->image();
    EXPECT_EQ(face->sprite, "sprite-A");  // state 0 is applied when the button is created
    Presses(2);
    EXPECT_EQ(face->sprite, "sprite-C");
    EXPECT_EQ(face->color, Color(0.3f, 0, 0, 1));
    button->OverrideSprite("override");
    EXPECT_EQ(face->activeSprite(), "override");
    button->PlayColorTween(Color(0, 0, 1, 1), true);
    // No frame has run since the call, so the tint must have been applied at once.
    EXPECT_EQ(face->tintColor(), Color(0, 0, 1, 1));
}

TEST_F(MultiStateButtonTest, TheCurrentStateMadeUnenterableStaysUntilTheNextPress) {
    MakeButton();
    button->SetStateTransitionable("A", false);
    EXPECT_EQ(button->CurrentIndex(), 0);
    Presses(3);
    // Barring A does not move the button off it. The presses give B, then C, and then skip A on
    // the wrap to reach B again.
    EXPECT_EQ(seen, "ABCB");
}

TEST_F(MultiStateButtonTest, WarningsForNoStatesNoEnterableStateAndAnUnknownName) {
    Platform::Core::LogCapture log;
    MakeButton("ABC");
    Presses(1);
    button->SetStateTransitionable("D", true);
    auto* empty = MakeControl<MultiStateButton>("Empty", {1000, 300});
    events->Tap({1000, 300});
    EXPECT_EQ(empty->CurrentIndex(), 0);
    // The whole log is compared, so making the buttons must log nothing, even when all the states
    // are barred.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"All state is not transitionable. [Cycle]",
                                                       "D not be found.[Cycle]", "State is empty. [Empty]"}));

    // Not interactable: nothing changes and nothing is logged.
    log.Clear();
    MakeButton();
    button->SetInteractable(false);
    // Drops the "A" that subscribing wrote, so whatever appears after this comes from the press.
    seen.clear();
    Presses(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(MultiStateButtonTest, ASubmitPressesAndShowsThePressedLookForTheFadeDuration) {
    MakeButton();
    button->Select();
    input->KeyPress(Platform::Input::Key::Enter);
    RunFrames(1);
    EXPECT_EQ(seen, "AB");
    RunFrames(3);
    // The tint is still on its way at this frame, so the test asks only that it is darker than the
    // selected colour; the exact value is compared once the fade has ended.
    EXPECT_LT(button->targetGraphic()->tintColor().r, button->colors.selectedColor.r);
    RunFrames(20);
    EXPECT_EQ(button->targetGraphic()->tintColor(), button->colors.selectedColor);
}

}  // namespace
