#pragma once
#include "src/device/DeviceQualityInfo.h"

namespace Orvik {

// Picks the rendering quality levels for the device: its row of the quality table when listed,
// otherwise the detector's levels for an unlisted device (named "Unknown").
class IDeviceQualityDetector {
public:
    virtual ~IDeviceQualityDetector() = default;
    // Detect(&Table()).
    virtual DeviceQualityInfo Detect() = 0;
    // A null table gives the unlisted-device levels.
    virtual DeviceQualityInfo Detect(const DeviceQualityTable* table) = 0;
    virtual const DeviceQualityTable& Table() const = 0;
};

}  // namespace Orvik
