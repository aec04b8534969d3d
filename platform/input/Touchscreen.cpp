#include "platform/input/Touchscreen.h"

#include "platform/input/InputSystem.h"

namespace Platform::Input {

Touchscreen* Touchscreen::current() {
    // Stateless: the input system holds what it reports.
    static Touchscreen screen;
    return InputSystem::touchscreenPresent() ? &screen : nullptr;
}

Platform::Math::Vector2 Touchscreen::position() const { return InputSystem::touchscreenPosition(); }

}  // namespace Platform::Input
