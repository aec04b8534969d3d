#pragma once
#include <string>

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
        // Characters typed into the focused text field (text).
        TextInput,
        // The input method's composition in progress (text, empty when it ends) and its caret
        // (cursor, in code points).
        TextComposition,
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
    std::string text;
    int cursor = 0;
};

}  // namespace Platform::Input
