/*
 * Builds a gamepad's controls and decides which pad is current. The connected pad's controls read
 * InputSystem, while a virtual pad's hold what is written to them. Writes stamp a virtual pad
 * directly; the connected pad has no such moment, so its use is found by comparing its values with
 * those seen before.
 */
#include "platform/input/Gamepad.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/input/InputDevices.h"
#include "platform/input/InputSystem.h"

namespace Platform::Input {

namespace {

// Indexed by GamepadButton, so the order must follow the enum.
constexpr std::array<const char*, static_cast<std::size_t>(GamepadButton::Count)> ButtonPaths = {
    "buttonSouth",   "buttonEast",     "buttonWest",      "buttonNorth", "leftShoulder", "rightShoulder",
    "leftTrigger",   "rightTrigger",   "start",           "select",      "leftStickPress", "rightStickPress",
    "dpad/up",       "dpad/down",      "dpad/left",       "dpad/right",
};

}  // namespace

const char* Gamepad::ButtonPath(GamepadButton button) {
    auto index = static_cast<std::size_t>(button);
    // Count itself is refused, and a negative value becomes a huge index and is refused too.
    if (index >= ButtonPaths.size()) throw std::out_of_range("gamepad button out of range");
    return ButtonPaths[index];
}

Gamepad::Gamepad(bool isVirtual) : InputDevice("Gamepad", isVirtual) {
    // Buttons are added in enum order because button() looks them up by that index.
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

ButtonControl& Gamepad::button(GamepadButton button) const { return ButtonAt(static_cast<std::size_t>(button), "gamepad button"); }

InputDevice::Stamp Gamepad::lastUsed() const {
    if (isVirtual()) return InputDevice::lastUsed();
    // The connected pad's input comes in at the start of a frame: once looked at, a frame holds.
    const Stamp frameStart = InputDevices::Current().FrameStart();
    if (frameStart.frame == checkedFrame_) return InputDevice::lastUsed();
    checkedFrame_ = frameStart.frame;
    const std::size_t size = buttons().size() + 2 * sticks().size();
    // On the first look nothing has been seen yet, so the sizes differ and the pad counts as used.
    bool changed = seenState_.size() != size;
    seenState_.resize(size);
    std::size_t i = 0;
    auto see = [&](float value) {
        if (seenState_[i] != value) {
            seenState_[i] = value;
            changed = true;
        }
        // Buttons first, then x and y of each stick: the order must stay the same between frames,
        // since values are compared by position.
        ++i;
    };
    for (const auto& b : buttons()) see(b->ReadValue());
    for (const auto& stick : sticks()) {
        const auto value = stick->ReadValue();
        see(value.x);
        see(value.y);
    }
    // Stamped with the start of the frame, when the input came in, not with the time of this call.
    if (changed) SetLastUsed(frameStart);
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
    // On equal stamps the connected pad wins.
    return onScreen->lastUsed() > pad->lastUsed() ? onScreen : pad;
}

}  // namespace Platform::Input
