#pragma once

namespace Platform::Input {

// The life of one finger on the touch screen, as one frame sees it.
enum class TouchPhase { None = 0, Began = 1, Moved = 2, Ended = 3, Canceled = 4, Stationary = 5 };

// The keyboard keys the client reads: the back key (Escape), focus and text keys, and what a
// battle played on a keyboard needs (letters, digits, arrows, modifiers).
enum class Key {
    Escape,
    Tab,
    Enter,
    NumpadEnter,
    Space,
    Backspace,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Count
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2, Count };

// Named by position, as gamepads of every maker share them.
enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    Start,
    Select,
    LeftStickPress,
    RightStickPress,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class GamepadStick { Left = 0, Right = 1, Count };

}  // namespace Platform::Input
