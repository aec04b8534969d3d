/*
 * Gives the base class an empty table and overrides UnlistedDevice with a fixed result, which
 * names the device "Unknown" and does not consult deviceInfo itself.
 */
#pragma once
#include <memory>

#include "src/device/DeviceQualityDetectorBase.h"

namespace Orvik {

// Desktop: no table; every device gets middle levels.
class PCDeviceQualityDetector : public DeviceQualityDetectorBase {
public:
    explicit PCDeviceQualityDetector(std::shared_ptr<IOrvikDeviceInfo> deviceInfo)
        : DeviceQualityDetectorBase(std::move(deviceInfo), {}) {}

protected:
    DeviceQualityInfo UnlistedDevice() override {
        return {"Unknown", ResolutionLevel::Middle, FrameRateLevel::Middle, LodBiasLevel::Middle};
    }
};

}  // namespace Orvik
