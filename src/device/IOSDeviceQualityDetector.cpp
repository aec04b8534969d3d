#include "src/device/IOSDeviceQualityDetector.h"

#include "src/device/DeviceQualityDefinitionLoader.h"

namespace Orvik {

IOSDeviceQualityDetector::IOSDeviceQualityDetector(std::shared_ptr<IOrvikDeviceInfo> deviceInfo)
    : DeviceQualityDetectorBase(std::move(deviceInfo), DeviceQualityDefinitionLoader::Load(std::string(SettingPath))) {}

}  // namespace Orvik
