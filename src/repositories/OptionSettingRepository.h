#pragma once
#include <memory>
#include <optional>
#include <string>

#include "src/data/OptionSettingModel.h"
#include "src/device/IDeviceQualityDetector.h"

namespace Orvik::Repository {

// The option screen's settings in the stored preference "OptionSetting" (or the key given), read
// once and kept. Without a readable stored value they are the model's defaults with the detected
// device quality, kept in memory until Set.
class OptionSettingRepository {
public:
    static constexpr const char* DefaultPreferenceKey = "OptionSetting";

    OptionSettingRepository(std::string preferenceKey, std::shared_ptr<IDeviceQualityDetector> deviceQualityDetector)
        : preferenceKey_(preferenceKey.empty() ? DefaultPreferenceKey : std::move(preferenceKey)),
          deviceQualityDetector_(std::move(deviceQualityDetector)) {}

    const std::string& PreferenceKey() const { return preferenceKey_; }

    const OptionSettingModel& Get();
    // Stored and saved to disk at once.
    void Set(const OptionSettingModel& value);
    // Unless onlyCache, the stored value goes too.
    void Clear(bool onlyCache);

private:
    std::string preferenceKey_;
    std::shared_ptr<IDeviceQualityDetector> deviceQualityDetector_;
    std::optional<OptionSettingModel> cache_;
};

}  // namespace Orvik::Repository
