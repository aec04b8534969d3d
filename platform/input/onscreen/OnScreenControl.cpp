/*
 * Connects a UI component to one control of the virtual gamepad. Enabling looks the control up by
 * path, the send methods write to it, and disabling returns it to rest and lets go of it.
 */
#include "platform/input/onscreen/OnScreenControl.h"

#include "platform/core/Debug.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputControlPath.h"

namespace Platform::Input {

void OnScreenControl::SetControlPath(const std::string& path) {
    if (path == controlPathInternal()) return;
    SetControlPathInternal(path);
    if (!isActiveAndEnabled()) return;
    // The path has already changed, but control_ still points at the old control, so this resets
    // the right one. Setting up first would leave the old control stuck at its last value.
    ReleaseControl();
    SetupControl();
}

void OnScreenControl::OnEnable() { SetupControl(); }

void OnScreenControl::OnDisable() { ReleaseControl(); }

void OnScreenControl::SetupControl() {
    control_ = nullptr;
    const std::string path = controlPathInternal();
    if (path.empty()) return;
    if (InputControlPath::LayoutOf(path) == "Gamepad") control_ = Gamepad::Virtual().FindControl(path);
    if (!control_) Platform::Core::Debug::LogWarning("On-screen control path names no control of the virtual gamepad: " + path.substr(0, InputControlPath::MaxLength), this);
}

void OnScreenControl::ReleaseControl() {
    SentDefaultValueToControl();
    control_ = nullptr;
}

void OnScreenControl::SendValueToControl(float value) {
    // The cast gives null both for no control and for a control of another kind, so one test
    // covers both.
    if (auto* button = dynamic_cast<ButtonControl*>(control_)) button->WriteValue(value);
}

void OnScreenControl::SendValueToControl(Platform::Math::Vector2 value) {
    if (auto* stick = dynamic_cast<StickControl*>(control_)) stick->WriteValue(value);
}

void OnScreenControl::SentDefaultValueToControl() {
    if (auto* button = dynamic_cast<ButtonControl*>(control_)) {
        if (button->ReadValue() != 0) button->WriteValue(0);
    } else if (auto* stick = dynamic_cast<StickControl*>(control_)) {
        // A stick already at rest is not written, because WriteValue would mark the gamepad as
        // used.
        if (stick->ReadValue() != Platform::Math::Vector2{}) stick->WriteValue({});
    }
}

}  // namespace Platform::Input
