#pragma once
#include <memory>
#include <string_view>

#include "src/device/DeviceQualityDetectorBase.h"

namespace Orvik {

// iOS: the shipped iOS table, else middle resolution, high frame rate, middle LOD bias.
class IOSDeviceQualityDetector : public DeviceQualityDetectorBase {
public:
    static constexpr std::string_view SettingPath = "QualitySettings/DeviceQualityIOS";

    // Loads the table; fails as DeviceQualityDefinitionLoader::Load does.
    explicit IOSDeviceQualityDetector(std::shared_ptr<IOrvikDeviceInfo> deviceInfo);

protected:
    DeviceQualityInfo UnlistedDevice() override {
        return {"Unknown", ResolutionLevel::Middle, FrameRateLevel::High, LodBiasLevel::Middle};
    }
};

}  // namespace Orvik
