/*
 * Reads call the source afresh each time, or return the stored value if there is none; only a
 * control without a source can be written.
 */
#include "platform/input/ButtonControl.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/input/InputDevice.h"

namespace Platform::Input {

ButtonControl::ButtonControl(InputDevice& device, std::string path, std::function<float()> source)
    : InputControl(device, std::move(path)), source_(std::move(source)) {}

float ButtonControl::ReadValue() const { return source_ ? source_() : value_; }

void ButtonControl::WriteValue(float value) {
    if (source_) throw std::logic_error("input control " + fullPath() + " reads its device and cannot be written");
    // NaN counts as released.
    value_ = value >= 0 ? std::min(value, 1.0f) : 0.0f;
    // Even a write that leaves the value unchanged marks the device as used.
    device().MarkUsed();
}

}  // namespace Platform::Input
