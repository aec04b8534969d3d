#pragma once
#include <map>
#include <string>

#include "src/data/OptionSettingModel.h"

namespace Orvik {

// One row of a device-quality table, or a detection result ("Unknown" when derived).
struct DeviceQualityInfo {
    std::string Name;
    Orvik::ResolutionLevel ResolutionLevel = Orvik::ResolutionLevel::Middle;
    Orvik::FrameRateLevel FrameRateLevel = Orvik::FrameRateLevel::Middle;
    Orvik::LodBiasLevel LodBiasLevel = Orvik::LodBiasLevel::Middle;

    bool operator==(const DeviceQualityInfo&) const = default;
};

// Device name (exact, case-sensitive) -> its levels.
using DeviceQualityTable = std::map<std::string, DeviceQualityInfo>;

}  // namespace Orvik
