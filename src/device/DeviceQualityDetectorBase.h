#pragma once
#include <memory>
#include <string>

#include "src/device/IDeviceQualityDetector.h"
#include "src/device/IOrvikDeviceInfo.h"

namespace Orvik {

// The lookup every detector shares; a detector supplies its levels for an unlisted device.
class DeviceQualityDetectorBase : public IDeviceQualityDetector {
public:
    DeviceQualityInfo Detect() override { return Detect(&table_); }
    DeviceQualityInfo Detect(const DeviceQualityTable* table) override;
    const DeviceQualityTable& Table() const override { return table_; }

protected:
    DeviceQualityDetectorBase(std::shared_ptr<IOrvikDeviceInfo> deviceInfo, DeviceQualityTable table)
        : deviceInfo_(std::move(deviceInfo)), table_(std::move(table)) {}

    virtual DeviceQualityInfo UnlistedDevice() = 0;
    IOrvikDeviceInfo& DeviceInfo() const { return *deviceInfo_; }

private:
    std::shared_ptr<IOrvikDeviceInfo> deviceInfo_;
    DeviceQualityTable table_;
};

}  // namespace Orvik
