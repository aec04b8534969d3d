#pragma once
#include <string>

namespace Platform::Input {

class InputDevice;

// One control of a device, named by its path below the device ("buttonSouth", "dpad/up").
class InputControl {
public:
    InputControl(InputDevice& device, std::string path);
    virtual ~InputControl() = default;
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    InputDevice& device() const { return *device_; }
    // The path below the device, as a control path names it after the device's component.
    const std::string& path() const { return path_; }
    // "<Layout>/path".
    std::string fullPath() const;

private:
    InputDevice* device_;
    std::string path_;
};

}  // namespace Platform::Input
