#pragma once
#include <functional>
#include <string>

#include "platform/input/InputControl.h"

namespace Platform::Input {

// A control that reads 0..1 and counts as pressed from the press point on. A device's own button
// reads its source; a button of a virtual device holds what was last written into it.
class ButtonControl : public InputControl {
public:
    static constexpr float PressPoint = 0.5f;

    // Without a source the control is writable.
    ButtonControl(InputDevice& device, std::string path, std::function<float()> source = {});

    float ReadValue() const;
    bool isPressed() const { return ReadValue() >= PressPoint; }
    bool writable() const { return !source_; }
    // Clamped to 0..1; std::logic_error on a control with a source. Makes the device current.
    void WriteValue(float value);

private:
    std::function<float()> source_;
    float value_ = 0;
};

}  // namespace Platform::Input
