#pragma once
#include <string>

#include "src/device/DeviceSystemInfo.h"
#include "src/device/IOrvikDeviceInfo.h"

namespace Orvik {

// The device's memory and the graphics device's name.
class PCOrvikDeviceInfo : public IOrvikDeviceInfo {
public:
    explicit PCOrvikDeviceInfo(DeviceSystemInfo systemInfo = DeviceSystemInfo()) : systemInfo_(std::move(systemInfo)) {}

    int GetMemorySizeInMb() override;
    std::string GetDeviceName() override;

private:
    DeviceSystemInfo systemInfo_;
};

}  // namespace Orvik
