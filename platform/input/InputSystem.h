#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/IInputBackend.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputTypes.h"
#include "platform/input/Touch.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Platform::Input {

// The one input system of the running engine, which every screen and the battle read. At the
// start of each frame (the Initialization timing) it asks its backend for the devices' events and
// takes them in, so the whole frame sees one consistent state: which keys and buttons are held
// and which went down or up in this frame, the touches with their phases, the mouse, the gamepad
// and the screen's dots per inch.
//
// A control changes at most once per frame: a key pressed and released between two frames is
// down in one frame and up in the next, and a finger that lands and lifts at once is Began in one
// frame and Ended in the next, so no reader misses either edge. Later events of that control wait
// for the next frame too. A touch that ended or was cancelled is gone in the frame after.
//
// Text entry: the characters typed in this frame and the input method's composition in progress,
// for the focused text field, which says when it wants text entered and where it is on screen, so
// that the window can open its input method beside it.
//
// State belongs to the engine that runs: it starts empty with each engine, and the backend is
// dropped when that engine shuts down. Main thread only.
class InputSystem {
public:
    using Vector2 = Platform::Math::Vector2;

    static void SetBackend(std::shared_ptr<IInputBackend> backend);
    static IInputBackend* backend();
    // Taken in at the next frame's input update.
    static void QueueEvent(const InputEvent& event);

    // Per-finger touch tracking; activeTouches needs it on. Enable and Disable nest.
    static void EnableTouchTracking();
    static void DisableTouchTracking();
    static bool touchTrackingEnabled();
    // Fingers down in this frame, and those that ended or were cancelled in it, oldest first;
    // std::logic_error while tracking is off.
    static const std::vector<Touch>& activeTouches();
    // The same without the tracking check, for the event system.
    static const std::vector<Touch>& touches();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // The pointer position: the mouse's, which on a touch screen follows the first finger down.
    static Vector2 mousePosition();
    // Whether a mouse reported anything since the engine started, and its own state.
    static bool mousePresent();
    static Vector2 mouseDevicePosition();
    // Whether a finger touched the screen since the engine started, and where the primary finger
    // (the oldest one down) is, or was last.
    static bool touchscreenPresent();
    static Vector2 touchscreenPosition();
    static Vector2 mouseDelta();
    static bool mouseMovedThisFrame();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);

    static bool gamepadConnected();
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static bool GetGamepadButtonUp(GamepadButton button);
    // Each axis in -1..1.
    static Vector2 GetGamepadStick(GamepadStick stick);

    // As the device reports it; 0 when it does not know.
    static float screenDpi();

    // Typed text taken in per frame; what a frame brings beyond it is dropped.
    static constexpr std::size_t MaxInputStringBytes = 4096;
    // The text typed in this frame, as the device sent it (not checked to be valid UTF-8).
    static const std::string& inputString();
    // The composition the input method shows now, empty when none; it ends when text is typed.
    static const std::string& compositionString();
    // The composition's caret, in code points.
    static int compositionCursor();

    // Whether a text field wants text entered; stopping drops the composition.
    static void SetTextInputActive(bool active);
    static bool textInputActive();
    // The focused field's rectangle in screen pixels.
    static void SetTextInputRect(const Platform::Math::Rect& screenRect);
    static Platform::Math::Rect textInputRect();

private:
    friend class InputSystemDriver;
    static void Update();
};

}  // namespace Platform::Input
