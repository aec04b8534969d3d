#pragma once
#include <vector>

#include "platform/input/InputDevice.h"
#include "platform/input/InputTypes.h"

namespace Platform::Input {

// A gamepad: buttons by position ("buttonSouth", "leftShoulder", "dpad/up", …) and the two sticks
// ("leftStick", "rightStick"). The connected one reads the input system; the virtual one holds
// what on-screen controls write. Both belong to the running engine.
class Gamepad : public InputDevice {
public:
    // The control path name of each button ("buttonSouth" …).
    static const char* ButtonPath(GamepadButton button);

    // The gamepad used last: the connected one or the virtual one; null when neither exists.
    static Gamepad* current();
    // The connected gamepad, null while none is connected.
    static Gamepad* connected();
    // The virtual gamepad of on-screen controls, made on first use.
    static Gamepad& Virtual();

    ButtonControl& button(GamepadButton button) const;
    StickControl& leftStick() const { return *leftStick_; }
    StickControl& rightStick() const { return *rightStick_; }

    Stamp lastUsed() const override;

    explicit Gamepad(bool isVirtual);

private:
    StickControl* leftStick_ = nullptr;
    StickControl* rightStick_ = nullptr;
    // The connected pad's state when last looked at: buttons, then stick axes.
    mutable std::vector<float> seenState_;
    mutable int checkedFrame_ = -1;
};

}  // namespace Platform::Input
