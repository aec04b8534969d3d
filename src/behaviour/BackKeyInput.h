#pragma once

namespace Orvik {

// The back key (Escape) until an input system exists: the platform's window, or a test, reports
// when the key goes down and up; readers ask whether it went down in the current frame.
class BackKeyInput {
public:
    // The key went down: it counts for the frame being run, or for the next frame when called
    // between frames. Ignored while the key is already held.
    static void KeyDown();
    static void KeyUp();
    static bool IsHeld();
    // True during the one frame in which the key went down.
    static bool GetKeyDown();
    // Released and never pressed (tests).
    static void Reset();
};

}  // namespace Orvik
