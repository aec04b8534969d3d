/*
 * Offers the mouse buttons as controls that ask InputSystem for their state when read, and passes
 * the pointer position straight through from there. The enum value indexes both the name table and
 * the buttons, so the constructor adds them in enum order.
 */
#include "platform/input/Mouse.h"

#include <array>
#include <stdexcept>

#include "platform/input/InputDevices.h"
#include "platform/input/InputSystem.h"

namespace Platform::Input {

namespace {
constexpr std::array<const char*, static_cast<std::size_t>(MouseButton::Count)> ButtonPaths = {
    "leftButton", "rightButton", "middleButton"};
}  // namespace

const char* Mouse::ButtonPath(MouseButton button) {
    auto index = static_cast<std::size_t>(button);
    // Rejects MouseButton::Count as well, and a negative value, which the cast turns into a huge
    // index.
    if (index >= ButtonPaths.size()) throw std::out_of_range("mouse button out of range");
    return ButtonPaths[index];
}

Mouse::Mouse() : InputDevice("Mouse", false) {
    for (std::size_t i = 0; i < ButtonPaths.size(); ++i) {
        auto button = static_cast<MouseButton>(i);
        AddButton(ButtonPaths[i], [button] { return InputSystem::GetMouseButton(button) ? 1.0f : 0.0f; });
    }
}

ButtonControl& Mouse::button(MouseButton button) const { return ButtonAt(static_cast<std::size_t>(button), "mouse button"); }

Platform::Math::Vector2 Mouse::position() const { return InputSystem::mouseDevicePosition(); }

Mouse* Mouse::current() {
    // Callers have to check for null.
    if (!InputSystem::mousePresent()) return nullptr;
    return &InputDevices::Current().mouse();
}

}  // namespace Platform::Input
