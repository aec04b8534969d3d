#pragma once
#include "platform/input/InputDevice.h"
#include "platform/input/InputTypes.h"
#include "platform/math/Vector2.h"

namespace Platform::Input {

// The mouse's buttons ("leftButton", "rightButton", "middleButton"), reading the input system.
class Mouse : public InputDevice {
public:
    static const char* ButtonPath(MouseButton button);

    // The mouse once it has reported anything; null before.
    static Mouse* current();

    ButtonControl& button(MouseButton button) const;
    // Screen pixels from the bottom-left corner.
    Platform::Math::Vector2 position() const;

    Mouse();
};

}  // namespace Platform::Input
