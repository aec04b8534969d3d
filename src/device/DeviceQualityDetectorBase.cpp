#include "src/device/DeviceQualityDetectorBase.h"

namespace Orvik {

DeviceQualityInfo DeviceQualityDetectorBase::Detect(const DeviceQualityTable* table) {
    if (table) {
        auto it = table->find(deviceInfo_->GetDeviceName());
        if (it != table->end()) return it->second;
    }
    DeviceQualityInfo info = UnlistedDevice();
    info.Name = "Unknown";
    return info;
}

}  // namespace Orvik
