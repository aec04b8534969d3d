#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace Platform::Input {

class InputControl;

// Base of a UI component that feeds a control of the virtual gamepad: its control path names the
// control ("<Gamepad>/buttonSouth", "<Gamepad>/leftStick"). While enabled it holds that control;
// disabling it, or pointing it elsewhere, puts the control back to rest (0). An empty path, or one
// that names no control of the virtual gamepad, drives nothing (the latter is logged).
class OnScreenControl : public Platform::Core::Behaviour {
public:
    OnScreenControl() = default;
    OnScreenControl(const OnScreenControl& other) : Behaviour(other) {}

    std::string controlPath() const { return controlPathInternal(); }
    // Takes effect at once while enabled.
    void SetControlPath(const std::string& path);

    // The control written, null when none.
    InputControl* control() const { return control_; }

protected:
    // Where a subclass keeps its serialized path.
    virtual std::string controlPathInternal() const = 0;
    virtual void SetControlPathInternal(const std::string& path) = 0;

    void OnEnable() override;
    void OnDisable() override;

    // A button takes 0..1; a stick takes each axis in -1..1. A value of the other kind than the
    // control is dropped.
    void SendValueToControl(float value);
    void SendValueToControl(Platform::Math::Vector2 value);
    void SentDefaultValueToControl();

private:
    void SetupControl();
    void ReleaseControl();

    InputControl* control_ = nullptr;
};

}  // namespace Platform::Input
