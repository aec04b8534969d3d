#pragma once
#include <memory>
#include <string_view>

#include "src/device/DeviceQualityDetectorBase.h"

namespace Orvik {

// Android: the shipped Android table, else levels by memory size (below 3072 MB, below
// 6144 MB, 6144 MB and more).
class AndroidDeviceQualityDetector : public DeviceQualityDetectorBase {
public:
    static constexpr std::string_view SettingPath = "QualitySettings/DeviceQualityAndroid";
    static constexpr int LowThresholdInMb = 3072;
    static constexpr int MidThresholdInMb = 6144;

    // Loads the table; fails as DeviceQualityDefinitionLoader::Load does.
    explicit AndroidDeviceQualityDetector(std::shared_ptr<IOrvikDeviceInfo> deviceInfo);

    int RamSizeInMb() const { return DeviceInfo().GetMemorySizeInMb(); }
    // Each reads the memory size anew.
    ResolutionLevel DetectResolutionLevel() const;
    FrameRateLevel DetectFrameRateLevel() const;
    LodBiasLevel DetectLODBiasLevel() const;

protected:
    DeviceQualityInfo UnlistedDevice() override;
};

}  // namespace Orvik
