/*
 * Forwards both queries to the held DeviceSystemInfo on each call and caches nothing.
 */
#include "src/device/PCOrvikDeviceInfo.h"

namespace Orvik {

int PCOrvikDeviceInfo::GetMemorySizeInMb() { return systemInfo_.SystemMemorySizeInMb(); }

std::string PCOrvikDeviceInfo::GetDeviceName() { return systemInfo_.GraphicsDeviceName(); }

}  // namespace Orvik
