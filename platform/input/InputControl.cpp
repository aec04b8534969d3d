/*
 * Keeps a control's device by pointer and joins that device's layout with the path, giving
 * "<Gamepad>/dpad/up".
 */
#include "platform/input/InputControl.h"

#include <utility>

#include "platform/input/InputDevice.h"

namespace Platform::Input {

InputControl::InputControl(InputDevice& device, std::string path) : device_(&device), path_(std::move(path)) {}

std::string InputControl::fullPath() const { return "<" + device_->layout() + ">/" + path_; }

}  // namespace Platform::Input
