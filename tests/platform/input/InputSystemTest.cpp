/*
 * Feeds InputSystem from a scripted backend and checks what its static queries answer frame by
 * frame. A test queues events on the backend, runs frames so the engine takes them in, and then
 * asks about the frame that has just run. Opposite edges of one control queued together are spread
 * over several frames, so the expected values depend on both the queue order and the number of
 * frames run. The input state belongs to the engine and starts afresh with a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Platform::Input::GamepadButton;
using Platform::Input::GamepadStick;
using Platform::Input::InputSystem;
using Platform::Input::Key;
using Platform::Input::MouseButton;
using Platform::Input::ScriptedInputBackend;
using Platform::Input::Touch;
using Platform::Input::TouchPhase;
using Platform::Math::Vector2;

class InputSystemTest : public Orvik::Testing::EngineFixture {
protected:
    // The base class goes first because a new engine starts with no backend and with touch
    // tracking off, so both have to be set once the fixture's engine is there.
    void SetUp() override {
        EngineFixture::SetUp();
        input = ScriptedInputBackend::Install();
        // Without tracking activeTouches() throws, and Phases() relies on it.
        InputSystem::EnableTouchTracking();
    }

    // "id:phase" of every touch the current frame sees.
    static std::vector<std::string> Phases() {
        // Indexed by the numeric value of TouchPhase, so the order must match that enum.
        static const char* names[] = {"None", "Began", "Moved", "Ended", "Canceled", "Stationary"};
        std::vector<std::string> out;
        for (const Touch& t : InputSystem::activeTouches())
            out.push_back(std::to_string(t.touchId) + ":" + names[static_cast<int>(t.phase)]);
        return out;
    }
    // Phases frame by frame for `frames` frames.
    std::vector<std::vector<std::string>> Record(int frames) {
        // Entry i holds the touches after frame i + 1 of this call, and an empty entry is a frame
        // without touches.
        std::vector<std::vector<std::string>> out;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            out.push_back(Phases());
        }
        return out;
    }

    std::shared_ptr<ScriptedInputBackend> input;
};

using Frames = std::vector<std::vector<std::string>>;

TEST_F(InputSystemTest, AFingerGoesThroughItsPhasesOnePerFrame) {
    input->TouchDown(3, {100, 200});
    RunFrames(1);
    // Stops the test on a mismatch, since front() below needs a touch to be there.
    ASSERT_EQ(Phases(), std::vector<std::string>{"3:Began"});
    const Touch began = InputSystem::activeTouches().front();
    EXPECT_EQ(began.startPosition, Vector2(100, 200));
    EXPECT_EQ(began.startTime, engine->time().unscaledTime);

    RunFrames(1);
    EXPECT_EQ(Phases(), std::vector<std::string>{"3:Stationary"});

    // Two moves before one frame merge into one: the delta runs from (100, 200) to (140, 170),
    // which is (40, -30).
    input->TouchMove(3, {130, 180});
    input->TouchMove(3, {140, 170});
    RunFrames(1);
    ASSERT_EQ(Phases(), std::vector<std::string>{"3:Moved"});
    EXPECT_EQ(InputSystem::activeTouches().front().delta, Vector2(40, -30));
    EXPECT_EQ(InputSystem::activeTouches().front().startPosition, Vector2(100, 200));

    input->TouchUp(3, {140, 170});
    // An ended touch is still listed for one frame and gone in the next.
    EXPECT_EQ(Record(2), (Frames{{"3:Ended"}, {}}));
}

TEST_F(InputSystemTest, EdgesOfOneControlBetweenTwoFramesAreSpreadOverFrames) {
    // A tap between two frames, then a second tap of the same finger: nothing is lost.
    input->Tap(0, {10, 10});
    input->Tap(0, {10, 10});
    // Another finger in the same frames is not held back.
    input->TouchDown(1, {50, 50});
    input->TouchMove(1, {60, 50});
    // Finger 0 has four edges, down, up, down and up, and they take frames 1 to 4. Its second tap
    // is a new touch and is therefore listed after finger 1. Finger 1's move falls in the same
    // frame as its down, so it never shows as Moved, yet its position is already (60, 50).
    EXPECT_EQ(Record(5), (Frames{{"0:Began", "1:Began"},
                                 {"0:Ended", "1:Stationary"},
                                 {"1:Stationary", "0:Began"},
                                 {"1:Stationary", "0:Ended"},
                                 {"1:Stationary"}}));
    EXPECT_EQ(InputSystem::activeTouches().front().position, Vector2(60, 50));

    // The down and up of a press are spread in the same way: the down edge in the first frame, the
    // up edge in the second, neither in the third.
    input->KeyPress(Key::Space);
    RunFrames(1);
    EXPECT_TRUE(InputSystem::GetKeyDown(Key::Space));
    EXPECT_TRUE(InputSystem::GetKey(Key::Space));
    EXPECT_FALSE(InputSystem::GetKeyUp(Key::Space));
    RunFrames(1);
    EXPECT_TRUE(InputSystem::GetKeyUp(Key::Space));
    EXPECT_FALSE(InputSystem::GetKey(Key::Space));
    RunFrames(1);
    EXPECT_FALSE(InputSystem::GetKeyUp(Key::Space));
}

TEST_F(InputSystemTest, ACancelledTouchEndsAsCancelledAndUnknownFingersAreIgnored) {
    input->TouchMove(7, {1, 1});  // never went down
    input->TouchUp(8, {1, 1});
    input->TouchDown(2, {5, 5});
    // The 1 delays the cancel by a frame, so the touch shows as Began first.
    input->TouchCancel(2, 1);
    EXPECT_EQ(Record(2), (Frames{{"2:Began"}, {"2:Canceled"}}));
    // A cancel carries no place: the finger ends where it was.
    EXPECT_EQ(InputSystem::activeTouches().front().position, Vector2(5, 5));
    EXPECT_EQ(Record(1), (Frames{{}}));
}

TEST_F(InputSystemTest, TheMousePositionFollowsTheFirstFingerDown) {
    input->MouseMove({300, 300});
    RunFrames(1);
    EXPECT_TRUE(InputSystem::mousePresent());
    EXPECT_TRUE(InputSystem::mouseMovedThisFrame());
    EXPECT_EQ(InputSystem::mousePosition(), Vector2(300, 300));

    input->TouchDown(0, {10, 20});
    // The second finger does not take over the mouse position while the first one is down.
    input->TouchDown(1, {500, 500});
    RunFrames(1);
    EXPECT_FALSE(InputSystem::mouseMovedThisFrame());
    EXPECT_EQ(InputSystem::mousePosition(), Vector2(10, 20));
    input->TouchMove(0, {15, 25});
    RunFrames(1);
    EXPECT_EQ(InputSystem::mousePosition(), Vector2(15, 25));
    // The device position ignores the fingers and stays where the mouse itself was last moved.
    EXPECT_EQ(InputSystem::mouseDevicePosition(), Vector2(300, 300));

    input->MouseClick(MouseButton::Right, {320, 300});
    RunFrames(1);
    EXPECT_TRUE(InputSystem::GetMouseButtonDown(MouseButton::Right));
    EXPECT_FALSE(InputSystem::GetMouseButton(MouseButton::Left));
    // Measured from the mouse's own last place, (300, 300) to (320, 300), and not from the finger.
    EXPECT_EQ(InputSystem::mouseDelta(), Vector2(20, 0));
    RunFrames(1);
    EXPECT_TRUE(InputSystem::GetMouseButtonUp(MouseButton::Right));
}

TEST_F(InputSystemTest, GamepadSticksAreClampedAndButtonsHaveEdges) {
    EXPECT_FALSE(InputSystem::gamepadConnected());
    input->GamepadConnect();
    input->MoveGamepadStick(GamepadStick::Left, {2.0f, -0.5f});
    input->GamepadButtonDown(GamepadButton::South);
    RunFrames(1);
    EXPECT_TRUE(InputSystem::gamepadConnected());
    // Each axis is clamped by itself: x goes from 2 to 1 and y keeps its -0.5.
    EXPECT_EQ(InputSystem::GetGamepadStick(GamepadStick::Left), Vector2(1.0f, -0.5f));
    EXPECT_TRUE(InputSystem::GetGamepadButtonDown(GamepadButton::South));
    RunFrames(1);
    EXPECT_TRUE(InputSystem::GetGamepadButton(GamepadButton::South));
    EXPECT_FALSE(InputSystem::GetGamepadButtonDown(GamepadButton::South));

    // Losing the pad lets go of everything on it.
    input->GamepadConnect(false);
    RunFrames(1);
    // No button up was queued. The up edge comes from the disconnect alone.
    EXPECT_TRUE(InputSystem::GetGamepadButtonUp(GamepadButton::South));
    EXPECT_EQ(InputSystem::GetGamepadStick(GamepadStick::Left), Vector2::zero());
}

TEST_F(InputSystemTest, ScriptedEventsCanWaitForALaterFrame) {
    // A delay of 2 lets two frames pass, so the key goes down in the third. Until then the event
    // counts as pending.
    input->KeyDown(Key::W, 2);
    RunFrames(2);
    EXPECT_FALSE(InputSystem::GetKey(Key::W));
    EXPECT_EQ(input->Pending(), 1u);
    RunFrames(1);
    EXPECT_TRUE(InputSystem::GetKeyDown(Key::W));
}

TEST_F(InputSystemTest, TheScreenDpiIsWhatTheDeviceReports) {
    // Zero means that no density is known.
    EXPECT_EQ(InputSystem::screenDpi(), 0.0f);
    input->SetScreenDpi(326.0f);
    RunFrames(1);
    EXPECT_EQ(InputSystem::screenDpi(), 326.0f);
    input->SetScreenDpi(-1.0f);  // nonsense counts as unknown
    RunFrames(1);
    EXPECT_EQ(InputSystem::screenDpi(), 0.0f);
}

TEST_F(InputSystemTest, TouchesNeedTrackingAndANewEngineStartsWithNothing) {
    input->TouchDown(0, {1, 1});
    input->KeyDown(Key::A);
    RunFrames(1);
    InputSystem::DisableTouchTracking();
    EXPECT_THROW(InputSystem::activeTouches(), std::logic_error);
    // touches() still answers when tracking is off; only activeTouches() depends on it.
    EXPECT_EQ(InputSystem::touches().size(), 1u);

    // Reset first, so the old engine is gone before the new one is built. A plain assignment would
    // construct the second while the first still lived.
    engine.reset();
    engine = std::make_unique<Platform::Core::Engine>(Platform::Core::EngineOptions{clock, dataDir});
    EXPECT_EQ(InputSystem::backend(), nullptr);
    EXPECT_TRUE(InputSystem::touches().empty());
    EXPECT_FALSE(InputSystem::GetKey(Key::A));
    EXPECT_FALSE(InputSystem::touchTrackingEnabled());
}

}  // namespace
