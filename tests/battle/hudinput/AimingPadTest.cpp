/*
 * Drives an AimingPad with scripted touches and gamepad input, then reads back its pitch and yaw
 * and the state of the virtual gamepad's right trigger. Touches travel from the scripted backend
 * through the event system to the pad, which turns the aim on a drag and writes the trigger on a
 * tap or long press. Nothing takes effect until frames run, so the tests queue input first and
 * then step frames, often recording the trigger after each one. The render scale lives in a shared
 * GameScreen instance, which is reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/Gamepad.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/ui/Image.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/input/AimingPadDelegator.h"
#include "src/utils/GameScreen.h"
#include "tests/platform/ui/UiFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::AimingPad;
using Platform::Input::Gamepad;
using Platform::Input::GamepadButton;
using Platform::Input::GamepadStick;
using Platform::Math::Vector2;

// This path has to name the same control that ControlPressed reads, or the press tests would watch
// a trigger the pad does not write.
constexpr const char* AimingPadTestPath = "<Gamepad>/rightTrigger";

// A pad covering the whole screen of a root canvas, pressing the virtual gamepad's right trigger,
// driven by touches through the event system.
class AimingPadTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Utils::GameScreen::ResetInstance();
        input = Platform::Input::ScriptedInputBackend::Install();
        canvas = RootCanvas("Canvas", 0);
        auto* object = Node("Pad", canvas->transform(), {2400, 1080});
        object->AddComponent<Platform::UI::Image>();
        // The object stays inactive while the pad is added and configured, so that its activation
        // finds the control path already set.
        object->SetActive(false);
        pad = object->AddComponent<AimingPad>();
        pad->singleTapControlPath = AimingPadTestPath;
        object->SetActive(true);
        // With no threshold, even the 10-pixel moves below count as drags.
        events->pixelDragThreshold = 0;
    }
    void TearDown() override {
        Utils::GameScreen::ResetInstance();
        UiFixture::TearDown();
    }

    bool ControlPressed() const { return Gamepad::Virtual().button(GamepadButton::RightTrigger).isPressed(); }
    // Whether the control read pressed at the end of each of the next `frames` frames.
    std::vector<bool> Watch(int frames) {
        std::vector<bool> seen;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            seen.push_back(ControlPressed());
        }
        return seen;
    }

    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    Platform::UI::Canvas* canvas = nullptr;
    AimingPad* pad = nullptr;
};

// UpdateAiming adds turn.y to the pitch and subtracts turn.x from the yaw. Pitch 55 + 10 = 65 is
// held at 60, yaw 10 − 20 = −10 wraps to 350, and 0 + 725 loses two full turns to leave 5.
TEST_F(AimingPadTest, TurningClampsThePitchAndWrapsTheYaw) {
    const struct {
        float pitch, yaw;
        Vector2 turn;
        float wantPitch, wantYaw;
    } cases[] = {
        {55, 0, {0, 10}, 60, 0},     {0, 0, {0, -200}, -60, 0},   {10, 10, {20, 0}, 10, 350},
        {0, 350, {-20, 0}, 0, 10},   {0, 0, {360, 0}, 0, 0},      {0, 0, {-725, 0}, 0, 5},
        {-60, 180, {0, -1}, -60, 180},
    };
    for (const auto& c : cases) {
        pad->SetPitch(c.pitch);
        pad->SetYaw(c.yaw);
        pad->UpdateAiming(c.turn);
        EXPECT_FLOAT_EQ(pad->Pitch(), c.wantPitch) << c.pitch << " + " << c.turn.y;
        EXPECT_NEAR(pad->Yaw(), c.wantYaw, 1e-4f) << c.yaw << " - " << c.turn.x;
    }

    // The last case left the aim at −60 and 180, and those are the values expected to survive
    // here.
    pad->EnableInput(false);
    pad->UpdateAiming({30, 30});
    EXPECT_FLOAT_EQ(pad->Pitch(), -60.0f) << "input off leaves the aim alone";
    EXPECT_FLOAT_EQ(pad->Yaw(), 180.0f);
}

TEST_F(AimingPadTest, ADragTurnsByItsPhysicalLengthScaledBySensitivityFocusAndRenderScale) {
    input->SetScreenDpi(100.0f);
    RunFrames(1);
    // The trailing numbers spread the gesture over successive frames, and four frames are enough
    // to carry it through to the release.
    auto drag = [&](Vector2 from, Vector2 to) {
        input->TouchDown(0, from);
        input->TouchMove(0, to, 1);
        input->TouchUp(0, to, 2);
        RunFrames(4);
    };

    drag({1000, 500}, {1010, 505});  // 10 right and 5 up: 20 × (10, 5) / 100 dpi
    EXPECT_FLOAT_EQ(pad->Yaw(), 2.0f) << "a drag to the right raises the yaw";
    EXPECT_FLOAT_EQ(pad->Pitch(), -1.0f) << "a drag upwards looks up";

    pad->Focus();
    // The unfocused turn would be 20 × 10 / 100 = 2; focus halves it, taking the yaw from 2 down
    // to 1.
    drag({1000, 500}, {990, 500});
    EXPECT_FLOAT_EQ(pad->Yaw(), 1.0f) << "half as far while focused";
    pad->Unfocus();

    // The drag is divided by the render scale, so half the scale doubles the turn: 10 × 10 / 100 /
    // 0.5 = 2, which takes the pitch from −1 to 1.
    Utils::GameScreen::Instance().SetScale(0.5f);
    pad->CameraSensitivity(10.0f);
    drag({1000, 500}, {1000, 490});
    EXPECT_FLOAT_EQ(pad->Pitch(), 1.0f) << "10 × 10 / 100 dpi at half the render scale";

    // A device that reports no density counts as 96 dpi.
    Utils::GameScreen::ResetInstance();
    input->SetScreenDpi(0.0f);
    pad->SetPitch(0);
    // The sensitivity of 10 set above still applies, but the scale is back at its default, so 48
    // pixels down give 5.
    drag({1000, 500}, {1000, 452});
    EXPECT_FLOAT_EQ(pad->Pitch(), 10.0f * 48.0f / 96.0f);
}

TEST_F(AimingPadTest, TheGamepadRightStickTurnsEveryFrameByItsShapedDeflection) {
    input->GamepadConnect();
    input->MoveGamepadStick(GamepadStick::Right, {0.5f, 0.0f});
    // One frame lets the stick position arrive before the starting yaw is read, so the next
    // frame's change is exactly one step.
    RunFrames(1);
    const float start = pad->Yaw();
    RunFrames(1);
    EXPECT_NEAR(pad->Yaw() - start, 1.25f, 1e-4f) << "0.5 squared × 5";
    pad->Focus();
    RunFrames(1);
    EXPECT_NEAR(pad->Yaw() - start, 1.25f + 0.625f, 1e-4f);

    // Full deflection squared × 5 would be 5 a frame; the pad is still focused, so 2.5 is
    // expected.
    input->MoveGamepadStick(GamepadStick::Right, {0.0f, -1.0f});
    RunFrames(1);
    const float pitch = pad->Pitch();
    RunFrames(1);
    EXPECT_NEAR(pad->Pitch() - pitch, 2.5f, 1e-4f) << "stick down looks down";

    pad->EnableInput(false);
    const float held = pad->Pitch();
    RunFrames(3);
    EXPECT_EQ(pad->Pitch(), held);
}

TEST_F(AimingPadTest, AStillTapPressesTheControlForThreeFramesAfterTheRelease) {
    input->TouchDown(0, {1200, 540});
    EXPECT_EQ(Watch(3), (std::vector<bool>{false, false, false})) << "nothing while the finger is down";
    EXPECT_TRUE(pad->Touching());
    input->TouchUp(0, {1200, 540});
    // The press starts in the first frame after the release, lasts three frames and then ends by
    // itself.
    EXPECT_EQ(Watch(5), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_FALSE(pad->Touching());
}

TEST_F(AimingPadTest, ADraggedTapPressesNothing) {
    input->TouchDown(0, {1200, 540});
    input->TouchMove(0, {1230, 540}, 1);
    input->TouchUp(0, {1230, 540}, 2);
    EXPECT_EQ(Watch(6), std::vector<bool>(6, false));
    // The yaw has moved, which proves that the gesture reached the pad and was taken as a drag.
    EXPECT_GT(pad->Yaw(), 0.0f);
}

TEST_F(AimingPadTest, ATouchDuringAnImpulseHoldsThePressUntilItEnds) {
    input->TouchDown(0, {1200, 540});
    input->TouchUp(0, {1200, 540}, 1);
    RunFrames(2);
    ASSERT_TRUE(ControlPressed());
    input->TouchDown(1, {600, 300});
    // Five frames are more than a whole impulse, so a press that ran on its own count would have
    // ended within them.
    EXPECT_EQ(Watch(5), std::vector<bool>(5, true)) << "the impulse does not end under the new finger";
    input->TouchUp(1, {600, 300});
    EXPECT_EQ(Watch(4), (std::vector<bool>{true, true, true, false})) << "the new touch is a tap of its own";
}

TEST_F(AimingPadTest, ALongPressHoldsTheControlUntilReleaseAndAddsNoTap) {
    pad->enableLongTapTrigger = true;
    input->TouchDown(0, {1200, 540});
    // 0.2 s at 60 frames a second: the press comes in the 12th or 13th frame.
    const auto held = Watch(14);
    // 0.2 × 60 = 12 frames, and rounding may add one. Index 10 is the 11th frame and index 13 the
    // 14th, so the checks leave out the two uncertain ones.
    EXPECT_FALSE(held[10]);
    EXPECT_TRUE(held[13]);
    input->TouchUp(0, {1200, 540});
    EXPECT_EQ(Watch(4), std::vector<bool>(4, false)) << "released at once, no impulse after";

    // A drag before the time is up cancels both.
    input->TouchDown(0, {1200, 540});
    // The finger moves after 5 frames, well before the 12 that a long press needs, and stays down
    // past that time.
    input->TouchMove(0, {1240, 540}, 5);
    EXPECT_EQ(Watch(20), std::vector<bool>(20, false));
    input->TouchUp(0, {1240, 540});
    EXPECT_EQ(Watch(4), std::vector<bool>(4, false));
}

TEST_F(AimingPadTest, WithInputOffThePressIsNotWrittenAndAWrittenPressStays) {
    pad->enableLongTapTrigger = true;
    input->TouchDown(0, {1200, 540});
    RunFrames(15);
    ASSERT_TRUE(ControlPressed());
    // Input goes off while the trigger is held. The pad still notices the release, as ButtonDown
    // shows, but no longer passes it to the control.
    pad->EnableInput(false);
    input->TouchUp(0, {1200, 540});
    RunFrames(5);
    EXPECT_FALSE(pad->ButtonDown());
    EXPECT_TRUE(ControlPressed()) << "the last value written stays";

    pad->EnableInput(true);
    input->TouchDown(0, {1200, 540});
    input->TouchUp(0, {1200, 540}, 1);
    RunFrames(6);
    EXPECT_FALSE(ControlPressed()) << "written again once input is back";

    pad->EnableSingleTapTrigger(false);
    pad->enableLongTapTrigger = false;
    input->TouchDown(0, {1200, 540});
    input->TouchUp(0, {1200, 540}, 1);
    EXPECT_EQ(Watch(5), std::vector<bool>(5, false)) << "single-tap fire off";
}

TEST_F(AimingPadTest, ADelegatorPassesItsDragsToTheScenePad) {
    input->SetScreenDpi(100.0f);
    // The cover's canvas has sorting order 10 against the pad's 0, so a touch in the middle of the
    // screen lands on the cover first.
    auto* cover = Node("Cover", RootCanvas("Top", 10)->transform(), {400, 400});
    cover->AddComponent<Platform::UI::Image>();
    auto* delegator = cover->AddComponent<Battle::AimingPadDelegator>();
    RunFrames(1);
    ASSERT_EQ(delegator->Pad(), pad);

    input->TouchDown(0, {1200, 540});
    input->TouchMove(0, {1250, 540}, 1);
    input->TouchUp(0, {1250, 540}, 2);
    EXPECT_EQ(Watch(5), std::vector<bool>(5, false)) << "the pad under the cover is not touched";
    // The default sensitivity applies: 20 × 50 / 100 dpi = 10, the same turn that a drag on the
    // pad itself would give.
    EXPECT_FLOAT_EQ(pad->Yaw(), 10.0f);
    EXPECT_FALSE(pad->Touching());
}

}  // namespace
}  // namespace Orvik::Testing
