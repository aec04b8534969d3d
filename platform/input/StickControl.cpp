/*
 * Reads a stick either from its source function or from the value last written; having a source
 * decides which, and also makes the control read-only.
 */
#include "platform/input/StickControl.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/input/InputDevice.h"

namespace Platform::Input {

namespace {
// NaN is the one value unequal to itself. It becomes 0 here, since clamp would let it through.
float StickAxis(float v) { return v == v ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }
}  // namespace

StickControl::StickControl(InputDevice& device, std::string path, std::function<Vector2()> source)
    : InputControl(device, std::move(path)), source_(std::move(source)) {}

StickControl::Vector2 StickControl::ReadValue() const { return source_ ? source_() : value_; }

void StickControl::WriteValue(Vector2 value) {
    if (source_) throw std::logic_error("input control " + fullPath() + " reads its device and cannot be written");
    value_ = {StickAxis(value.x), StickAxis(value.y)};
    // Marks the device even when the value written equals the old one.
    device().MarkUsed();
}

}  // namespace Platform::Input
