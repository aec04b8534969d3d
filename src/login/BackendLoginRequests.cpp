#include "src/login/BackendLoginRequests.h"

#include "src/device/DeviceSystemInfo.h"

namespace Orvik::Authentication {

std::map<std::string, std::string> BackendLoginRequests::CustomTags() {
    DeviceSystemInfo device;
    return {{"OperatingSystem", device.OperatingSystem()},
            {"DeviceModel", device.DeviceModel()},
            {"GraphicsDeviceName", device.GraphicsDeviceName()},
            {"GraphicsDeviceVersion", device.GraphicsDeviceVersion()}};
}

std::string BackendLoginRequests::DeviceModel() { return DeviceSystemInfo().DeviceModel(); }

std::string BackendLoginRequests::OperatingSystem() { return DeviceSystemInfo().OperatingSystem(); }

}  // namespace Orvik::Authentication
