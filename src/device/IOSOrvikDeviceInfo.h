#pragma once
#include <string>

#include "src/device/DeviceSystemInfo.h"
#include "src/device/IOrvikDeviceInfo.h"

namespace Orvik {

// The device's memory; this application is not built for iOS, so no iOS model name.
class IOSOrvikDeviceInfo : public IOrvikDeviceInfo {
public:
    explicit IOSOrvikDeviceInfo(DeviceSystemInfo systemInfo = DeviceSystemInfo())
        : systemInfo_(std::move(systemInfo)) {}

    int GetMemorySizeInMb() override;
    std::string GetDeviceName() override;

private:
    DeviceSystemInfo systemInfo_;
};

}  // namespace Orvik
