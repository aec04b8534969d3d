#include "src/device/IOSOrvikDeviceInfo.h"

namespace Orvik {

int IOSOrvikDeviceInfo::GetMemorySizeInMb() { return systemInfo_.SystemMemorySizeInMb(); }

std::string IOSOrvikDeviceInfo::GetDeviceName() { return "NOT_IOS"; }

}  // namespace Orvik
