#pragma once
#include <string>

namespace Orvik {

// What device-quality detection needs to know of the device.
class IOrvikDeviceInfo {
public:
    virtual ~IOrvikDeviceInfo() = default;
    virtual int GetMemorySizeInMb() = 0;
    virtual std::string GetDeviceName() = 0;
};

}  // namespace Orvik
