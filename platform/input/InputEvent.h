#pragma once
#include "platform/input/InputTypes.h"
#include "platform/math/Vector2.h"

namespace Platform::Input {

// What a device reported, in the order it happened. A backend queues these; the input system
// takes them in at the start of the next frame.
struct InputEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        MouseButtonDown,
        MouseButtonUp,
        MouseScroll,
        KeyDown,
        KeyUp,
        GamepadConnected,
        GamepadDisconnected,
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadStickMove,
        ScreenDpi,
    };

    Type type = Type::MouseMove;
    // Touch id for touch events.
    int touchId = 0;
    // Screen position (touch, mouse), scroll amount, or stick value.
    Platform::Math::Vector2 value;
    Key key = Key::Escape;
    MouseButton mouseButton = MouseButton::Left;
    GamepadButton gamepadButton = GamepadButton::South;
    GamepadStick stick = GamepadStick::Left;
    float dpi = 0;
};

}  // namespace Platform::Input
