/*
 * Checks how OrvikButtonControl turns the raw state of its bound controls into IsPress for each
 * interaction type. A resolver built from a one-entry mapping supplies the controls for the Jump
 * action, and the scripted backend moves the keys and buttons behind them. The order within a step
 * matters: queue the key event, run a frame so that the device takes it, then call Update, which
 * compares the new state with the one it recorded last. A control also evaluates its keys when it
 * is constructed, so what is held at that moment counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/Gamepad.h"
#include "platform/input/Keyboard.h"
#include "platform/input/ScriptedInputBackend.h"
#include "src/battle/hud/input/ButtonControlResolver.h"
#include "src/battle/hud/input/InputMapping.h"
#include "src/battle/hud/input/InvalidEnumArgumentException.h"
#include "src/battle/hud/input/OrvikButtonControl.h"
#include "tests/battle/hudinput/HudInputMapping.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::Battle::ButtonActionType;
using Orvik::UI::Input::ButtonControlResolver;
using Orvik::UI::Input::ButtonInteractionType;
using Orvik::UI::Input::InputMapping;
using Orvik::UI::Input::InvalidEnumArgumentException;
using Orvik::UI::Input::OrvikButtonControl;
using Platform::Input::Key;
using Platform::Input::ScriptedInputBackend;

// The interaction goes into the mapping here and separately into each control's constructor;
// callers pass the same value to both. The resolver is shared, so it outlives the temporary
// mapping that made it.
std::shared_ptr<ButtonControlResolver> ButtonControlResolverOf(ButtonInteractionType interaction,
                                                               std::vector<std::string> paths) {
    return Orvik::Testing::HudInputMappingOf({{ButtonActionType::Jump, interaction, std::move(paths)}}).GetResolver();
}

class ButtonControlTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        input = ScriptedInputBackend::Install();
    }
    // A frame with the space key held or not, then one update of the control.
    bool Step(OrvikButtonControl& control, bool held) {
        // An event is queued only when the wanted state differs from the keyboard's, so repeated
        // steps with the same value simply hold the key or leave it up.
        if (held != Platform::Input::Keyboard::current()->key(Key::Space).isPressed()) {
            if (held)
                input->KeyDown(Key::Space);
            else
                input->KeyUp(Key::Space);
        }
        // The frame has to come before Update, or the control would still see the key as it was in
        // the previous step.
        RunFrames(1);
        control.Update();
        return control.IsPress();
    }
    std::shared_ptr<ScriptedInputBackend> input;
};

TEST_F(ButtonControlTest, EachInteractionTurnsTheHeldFramesIntoItsState) {
    struct Case {
        ButtonInteractionType interaction;
        std::string held;      // per frame: 'x' held, '.' released
        std::string expected;  // per frame: 'x' IsPress
    };
    // OnPress is true only in the frame where the key goes down (1 and 8), OnRelease only where it
    // comes up (6 and 10). Toggle flips on each press and ignores releases: on at frame 1, off at
    // 8, on again at 12.
    const std::vector<Case> cases = {
        {ButtonInteractionType::OnPress, "xxxxx..xx.", "x......x.."},
        {ButtonInteractionType::OnRelease, "xxxxx..xx.", ".....x...x"},
        {ButtonInteractionType::Hold, "xxxxx..xx.", "xxxxx..xx."},
        {ButtonInteractionType::Toggle, "xxxxx..xx..x", "xxxxxxx....x"},
    };
    for (const auto& c : cases) {
        // A string that ends in 'x' leaves the key down. It is released before the next control is
        // built, which would otherwise take the held key as a press at once.
        if (Platform::Input::Keyboard::current()->key(Key::Space).isPressed()) {
            input->KeyUp(Key::Space);
            RunFrames(1);
        }
        OrvikButtonControl control(ButtonControlResolverOf(c.interaction, {"<Keyboard>/space"}), ButtonActionType::Jump,
                                   c.interaction, true);
        std::string seen;
        for (char h : c.held) seen += Step(control, h == 'x') ? 'x' : '.';
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.interaction);
    }
}

TEST_F(ButtonControlTest, AControlMadeWhileItsKeyIsHeldStartsInItsFirstUpdatesState) {
    input->KeyDown(Key::Space);
    RunFrames(1);
    struct Case {
        ButtonInteractionType interaction;
        bool atCreation, nextUpdate;
    };
    // Construction acts as the first update with the key previously up. OnPress therefore fires at
    // creation and is over by the next update, Hold stays true, and Toggle has flipped once and
    // stays on because no new press follows.
    const Case cases[] = {
        {ButtonInteractionType::OnPress, true, false},
        {ButtonInteractionType::OnRelease, false, false},
        {ButtonInteractionType::Hold, true, true},
        {ButtonInteractionType::Toggle, true, true},
    };
    for (const auto& c : cases) {
        OrvikButtonControl control(ButtonControlResolverOf(c.interaction, {"<Keyboard>/space"}), ButtonActionType::Jump,
                                   c.interaction, true);
        EXPECT_EQ(control.IsPress(), c.atCreation) << static_cast<int>(c.interaction);
        RunFrames(1);
        control.Update();
        EXPECT_EQ(control.IsPress(), c.nextUpdate) << static_cast<int>(c.interaction);
    }
}

TEST_F(ButtonControlTest, SeveralPathsOfOnePressedControlGiveOneState) {
    // Both paths find the space key: still one press, and one release.
    OrvikButtonControl control(ButtonControlResolverOf(ButtonInteractionType::Toggle, {"<Keyboard>/space", "*/SPACE"}),
                               ButtonActionType::Jump, ButtonInteractionType::Toggle, true);
    // Two resolved controls prove that both paths matched, the second through a wildcard and in
    // another case. Toggle is the telling interaction here: if each path counted as its own press,
    // one keystroke would flip it twice and leave it off.
    EXPECT_EQ(control.Resolver()->Resolve(ButtonActionType::Jump)->size(), 2u);
    EXPECT_TRUE(Step(control, true));
    EXPECT_TRUE(Step(control, true));
    EXPECT_TRUE(Step(control, false));
    // The second keystroke is the second flip, so the state goes off.
    EXPECT_FALSE(Step(control, true));
}

TEST_F(ButtonControlTest, AnyOfTheActionsControlsOnAnyDevicePressesIt) {
    input->GamepadConnect();
    OrvikButtonControl control(ButtonControlResolverOf(ButtonInteractionType::Hold, {"<Keyboard>/space", "<Gamepad>/buttonSouth"}),
                               ButtonActionType::Jump, ButtonInteractionType::Hold, true);
    EXPECT_FALSE(Step(control, false));
    input->GamepadButtonDown(Platform::Input::GamepadButton::South);
    EXPECT_TRUE(Step(control, false));
    EXPECT_TRUE(Step(control, true));
    input->GamepadButtonUp(Platform::Input::GamepadButton::South);
    // The button is up again but the space key is still held, and one held control is enough to
    // keep the action pressed.
    EXPECT_TRUE(Step(control, true));
    EXPECT_FALSE(Step(control, false));
    // The virtual pad, written by an on-screen button, is the current pad from then on.
    Platform::Input::Gamepad::Virtual().button(Platform::Input::GamepadButton::South).WriteValue(1);
    EXPECT_TRUE(Step(control, false));
}

TEST_F(ButtonControlTest, TheInteractiveFlagTakesNoPartInTheState) {
    OrvikButtonControl control(ButtonControlResolverOf(ButtonInteractionType::Hold, {"<Keyboard>/space"}),
                               ButtonActionType::Jump, ButtonInteractionType::Hold, false);
    std::vector<bool> seen;
    // Subscribing delivers the current value at once, which is why the expected list begins with
    // false before any change is made.
    auto subscription = control.OnChangeInteractive().Subscribe([&](bool v) { seen.push_back(v); });
    EXPECT_TRUE(Step(control, true));
    control.SetInteractive(false);  // equal: nothing published
    control.SetInteractive(true);
    EXPECT_TRUE(Step(control, true));
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(ButtonControlTest, AnUnknownInteractionRaisesAndKeepsThePreviousPressedState) {
    OrvikButtonControl control(ButtonControlResolverOf(ButtonInteractionType::OnPress, {"<Keyboard>/space"}),
                               ButtonActionType::Jump, ButtonInteractionType::OnPress, true);
    // The value 7 stands for none of the interactions the control handles, so Update has no rule
    // to apply and throws.
    control.SetInteraction(static_cast<ButtonInteractionType>(7));
    input->KeyDown(Key::Space);
    RunFrames(1);
    EXPECT_THROW(control.Update(), InvalidEnumArgumentException);
    // The failed update did not record the key as down: the press still counts once.
    control.SetInteraction(ButtonInteractionType::OnPress);
    // No frame runs between the two updates. The key is down in both, so a press is seen here only
    // if the recorded state is still up.
    control.Update();
    EXPECT_TRUE(control.IsPress());
    // SetIsPress writes the state directly.
    control.SetIsPress(false);
    EXPECT_FALSE(control.IsPress());
}

}  // namespace
