/*
 * Feeds scripted keyboard, mouse, touch and gamepad events into the input system and checks what
 * the device objects report. Events are queued on the backend and read back after RunFrames,
 * whereas values written to the virtual gamepad show at once. Much of it concerns which device
 * counts as current: mouse and touch screen are null until they report something, and the gamepad
 * role passes to whichever pad was used last. The last test shows that devices belong to an
 * engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/input/Touchscreen.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Platform::Input::Gamepad;
using Platform::Input::GamepadButton;
using Platform::Input::GamepadStick;
using Platform::Input::Key;
using Platform::Input::Keyboard;
using Platform::Input::Mouse;
using Platform::Input::MouseButton;
using Platform::Input::ScriptedInputBackend;
using Platform::Input::Touchscreen;
using Platform::Math::Vector2;

class InputDevicesTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Installed after the base set-up and before any test body, so events sent by a test reach
        // the input system in its next frame.
        input = ScriptedInputBackend::Install();
    }
    std::shared_ptr<ScriptedInputBackend> input;
};

TEST_F(InputDevicesTest, KeysAndMouseButtonsReadWhatTheInputSystemHolds) {
    auto* keyboard = Keyboard::current();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(Mouse::current(), nullptr);  // no mouse reported anything yet

    input->KeyDown(Key::W);
    input->KeyDown(Key::D);
    input->MouseDown(MouseButton::Right);
    RunFrames(1);
    EXPECT_TRUE(keyboard->wKey().isPressed());
    EXPECT_FALSE(keyboard->aKey().isPressed());
    EXPECT_FALSE(keyboard->sKey().isPressed());
    EXPECT_TRUE(keyboard->dKey().isPressed());
    ASSERT_NE(Mouse::current(), nullptr);
    EXPECT_TRUE(Mouse::current()->button(MouseButton::Right).isPressed());
    EXPECT_FALSE(Mouse::current()->button(MouseButton::Left).isPressed());

    input->KeyUp(Key::W);
    RunFrames(1);
    EXPECT_FALSE(keyboard->wKey().isPressed());
    // A device's own control is read, never written.
    EXPECT_THROW(keyboard->wKey().WriteValue(1), std::logic_error);
}

TEST_F(InputDevicesTest, TheTouchScreenAndTheMouseArePointersOnceTheyReported) {
    EXPECT_EQ(Touchscreen::current(), nullptr);
    input->MouseMove({300, 200});
    RunFrames(1);
    ASSERT_NE(Mouse::current(), nullptr);
    EXPECT_EQ(Mouse::current()->position(), Vector2(300, 200));
    EXPECT_EQ(Touchscreen::current(), nullptr) << "a mouse is no touch screen";

    // The primary finger is the oldest one down; its place stays after it lifts.
    input->TouchDown(1, {10, 20});
    // Finger 1 went down first, so it stays the primary one although finger 2 arrives before the
    // same frame.
    input->TouchDown(2, {500, 600});
    RunFrames(1);
    ASSERT_NE(Touchscreen::current(), nullptr);
    EXPECT_EQ(Touchscreen::current()->position(), Vector2(10, 20));
    input->TouchMove(1, {40, 50});
    RunFrames(1);
    EXPECT_EQ(Touchscreen::current()->position(), Vector2(40, 50));
    input->TouchUp(1, {45, 55});
    // Two frames are given for finger 1's lift to take effect before finger 2 is expected to be
    // primary.
    RunFrames(2);
    EXPECT_EQ(Touchscreen::current()->position(), Vector2(500, 600)) << "the other finger is primary now";
    input->TouchUp(2, {510, 610});
    RunFrames(3);
    // With both fingers up the touch screen stays available and keeps the last place reported,
    // here where finger 2 lifted.
    ASSERT_NE(Touchscreen::current(), nullptr);
    EXPECT_EQ(Touchscreen::current()->position(), Vector2(510, 610));
    EXPECT_EQ(Mouse::current()->position(), Vector2(300, 200)) << "the mouse keeps its own place";
}

TEST_F(InputDevicesTest, TheCurrentGamepadIsTheOneUsedLast) {
    EXPECT_EQ(Gamepad::current(), nullptr);

    input->GamepadConnect();
    input->MoveGamepadStick(GamepadStick::Right, {0.5f, -2});
    RunFrames(1);
    Gamepad* pad = Gamepad::connected();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(Gamepad::current(), pad);
    // Each axis is limited separately, so y goes from -2 to -1 and x stays 0.5. Scaling the vector
    // to unit length would give about (0.24, -0.97) instead.
    EXPECT_EQ(pad->rightStick().ReadValue(), Vector2(0.5f, -1));

    // An on-screen control writes the virtual pad, which takes over from then on.
    Gamepad& onScreen = Gamepad::Virtual();
    EXPECT_EQ(Gamepad::current(), pad);  // made, but not yet used
    // The write makes the virtual pad current straight away, without a frame in between.
    onScreen.button(GamepadButton::South).WriteValue(1);
    EXPECT_EQ(Gamepad::current(), &onScreen);
    // The connected pad's stick has not been let go, so this frame shows that a held stick is no
    // new use and does not take the role back.
    RunFrames(1);
    EXPECT_EQ(Gamepad::current(), &onScreen);

    // The connected pad used again takes it back.
    input->GamepadButtonDown(GamepadButton::East);
    RunFrames(1);
    EXPECT_EQ(Gamepad::current(), pad);
    EXPECT_TRUE(pad->button(GamepadButton::East).isPressed());

    // Disconnecting the current pad hands the role back to the virtual one.
    input->GamepadConnect(false);
    RunFrames(1);
    EXPECT_EQ(Gamepad::current(), &onScreen);
}

TEST_F(InputDevicesTest, VirtualControlsHoldWhatIsWrittenWithinTheirRange) {
    Gamepad& pad = Gamepad::Virtual();
    auto& south = pad.button(GamepadButton::South);
    // Pairs of value written and value read: 2 is cut to 1, -1 to 0, and NaN becomes 0 rather than
    // keeping the 0 written before it.
    const std::vector<std::pair<float, float>> writes = {{1, 1}, {0.4f, 0.4f}, {2, 1}, {-1, 0}, {std::nanf(""), 0}};
    for (auto [written, read] : writes) {
        south.WriteValue(written);
        EXPECT_EQ(south.ReadValue(), read) << written;
    }
    // The press point is 0.5 and includes that value, so 0.49 already counts as released.
    south.WriteValue(0.5f);
    EXPECT_TRUE(south.isPressed());
    south.WriteValue(0.49f);
    EXPECT_FALSE(south.isPressed());

    // A bad axis does not spoil the other: x = 3 is limited to 1 while the NaN in y reads as 0.
    pad.leftStick().WriteValue({3, std::nanf("")});
    EXPECT_EQ(pad.leftStick().ReadValue(), Vector2(1, 0));
}

TEST_F(InputDevicesTest, EachEngineHasDevicesOfItsOwn) {
    Gamepad::Virtual().button(GamepadButton::North).WriteValue(1);
    // The address is taken before the second engine exists, because Virtual() answers for the
    // current engine and would return the peer's pad afterwards.
    Gamepad* mine = &Gamepad::Virtual();
    {
        Platform::Core::Engine peer;  // the newest engine is the current one
        EXPECT_NE(&Gamepad::Virtual(), mine);
        EXPECT_FALSE(Gamepad::Virtual().button(GamepadButton::North).isPressed());
    }
}

}  // namespace
