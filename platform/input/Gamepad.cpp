#include "platform/input/Gamepad.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/input/InputDevices.h"
#include "platform/input/InputSystem.h"

namespace Platform::Input {

namespace {

constexpr std::array<const char*, static_cast<std::size_t>(GamepadButton::Count)> ButtonPaths = {
    "buttonSouth",   "buttonEast",     "buttonWest",      "buttonNorth", "leftShoulder", "rightShoulder",
    "leftTrigger",   "rightTrigger",   "start",           "select",      "leftStickPress", "rightStickPress",
    "dpad/up",       "dpad/down",      "dpad/left",       "dpad/right",
};

}  // namespace

const char* Gamepad::ButtonPath(GamepadButton button) {
    auto index = static_cast<std::size_t>(button);
    if (index >= ButtonPaths.size()) throw std::out_of_range("gamepad button out of range");
    return ButtonPaths[index];
}

Gamepad::Gamepad(bool isVirtual) : InputDevice("Gamepad", isVirtual) {
    for (std::size_t i = 0; i < ButtonPaths.size(); ++i) {
        auto button = static_cast<GamepadButton>(i);
        if (isVirtual)
            AddButton(ButtonPaths[i]);
        else
            AddButton(ButtonPaths[i], [button] { return InputSystem::GetGamepadButton(button) ? 1.0f : 0.0f; });
    }
    if (isVirtual) {
        leftStick_ = &AddStick("leftStick");
        rightStick_ = &AddStick("rightStick");
    } else {
        leftStick_ = &AddStick("leftStick", [] { return InputSystem::GetGamepadStick(GamepadStick::Left); });
        rightStick_ = &AddStick("rightStick", [] { return InputSystem::GetGamepadStick(GamepadStick::Right); });
    }
}

ButtonControl& Gamepad::button(GamepadButton button) const {
    auto index = static_cast<std::size_t>(button);
    if (index >= buttons().size()) throw std::out_of_range("gamepad button out of range");
    return *buttons()[index];
}

InputDevice::Stamp Gamepad::lastUsed() const {
    if (isVirtual()) return InputDevice::lastUsed();
    std::vector<float> state;
    state.reserve(buttons().size() + 2 * sticks().size());
    for (const auto& b : buttons()) state.push_back(b->ReadValue());
    for (const auto& stick : sticks()) {
        state.push_back(stick->ReadValue().x);
        state.push_back(stick->ReadValue().y);
    }
    // The connected pad's input comes in at the start of a frame: a change seen now happened then.
    if (state != seenState_) {
        seenState_ = std::move(state);
        SetLastUsed(InputDevices::Current().FrameStart());
    }
    return InputDevice::lastUsed();
}

Gamepad* Gamepad::connected() {
    if (!InputSystem::gamepadConnected()) return nullptr;
    return &InputDevices::Current().connectedGamepad();
}

Gamepad& Gamepad::Virtual() { return InputDevices::Current().MakeVirtualGamepad(); }

Gamepad* Gamepad::current() {
    Gamepad* pad = connected();
    Gamepad* onScreen = InputDevices::Current().virtualGamepad();
    if (!pad) return onScreen;
    if (!onScreen) return pad;
    return onScreen->lastUsed() > pad->lastUsed() ? onScreen : pad;
}

}  // namespace Platform::Input
