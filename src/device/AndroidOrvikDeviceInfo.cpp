#include "src/device/AndroidOrvikDeviceInfo.h"

namespace Orvik {

int AndroidOrvikDeviceInfo::GetMemorySizeInMb() { return systemInfo_.SystemMemorySizeInMb(); }

std::string AndroidOrvikDeviceInfo::GetDeviceName() { return systemInfo_.DeviceModel(); }

}  // namespace Orvik
