#include "src/device/AndroidDeviceQualityDetector.h"

#include "src/device/DeviceQualityDefinitionLoader.h"

namespace Orvik {

AndroidDeviceQualityDetector::AndroidDeviceQualityDetector(std::shared_ptr<IOrvikDeviceInfo> deviceInfo)
    : DeviceQualityDetectorBase(std::move(deviceInfo), DeviceQualityDefinitionLoader::Load(std::string(SettingPath))) {}

ResolutionLevel AndroidDeviceQualityDetector::DetectResolutionLevel() const {
    const int ram = RamSizeInMb();
    if (ram < LowThresholdInMb) return ResolutionLevel::VeryLow;
    if (ram < MidThresholdInMb) return ResolutionLevel::Low;
    return ResolutionLevel::Middle;
}

FrameRateLevel AndroidDeviceQualityDetector::DetectFrameRateLevel() const {
    const int ram = RamSizeInMb();
    if (ram < LowThresholdInMb) return FrameRateLevel::Low;
    if (ram < MidThresholdInMb) return FrameRateLevel::Middle;
    return FrameRateLevel::High;
}

LodBiasLevel AndroidDeviceQualityDetector::DetectLODBiasLevel() const {
    const int ram = RamSizeInMb();
    if (ram < LowThresholdInMb) return LodBiasLevel::Low;
    if (ram < MidThresholdInMb) return LodBiasLevel::Middle;
    return LodBiasLevel::High;
}

DeviceQualityInfo AndroidDeviceQualityDetector::UnlistedDevice() {
    return {"Unknown", DetectResolutionLevel(), DetectFrameRateLevel(), DetectLODBiasLevel()};
}

}  // namespace Orvik
