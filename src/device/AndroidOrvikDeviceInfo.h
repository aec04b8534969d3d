#pragma once
#include <string>

#include "src/device/DeviceSystemInfo.h"
#include "src/device/IOrvikDeviceInfo.h"

namespace Orvik {

// The device's memory and the model name the platform reports, as the Android quality table lists it.
class AndroidOrvikDeviceInfo : public IOrvikDeviceInfo {
public:
    explicit AndroidOrvikDeviceInfo(DeviceSystemInfo systemInfo = DeviceSystemInfo())
        : systemInfo_(std::move(systemInfo)) {}

    int GetMemorySizeInMb() override;
    std::string GetDeviceName() override;

private:
    DeviceSystemInfo systemInfo_;
};

}  // namespace Orvik
