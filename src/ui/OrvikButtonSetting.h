#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AssetReference.h"
#include "src/data/JsonFwd.h"

namespace Orvik::UI {

// The long-press timings and the gauge template of every button: the settings asset
// "OrvikButtonSetting" of the built-in resources, loaded on first use and kept. Without the asset
// the default timings apply and no gauge can be shown (a warning says so once).
class OrvikButtonSetting {
public:
    static constexpr std::string_view ResourcePath = "OrvikButtonSetting";

    static const OrvikButtonSetting& Instance();
    // Replaces the kept asset; null loads it again on the next use.
    static void SetInstance(std::shared_ptr<const OrvikButtonSetting> setting);
    // SettingsAssetException for malformed text.
    static std::shared_ptr<const OrvikButtonSetting> FromJson(std::string_view json, const std::string& resourcePath);

    static float LongPressedInitialWait() { return Instance().longPressedInitialWait; }
    static float LongPressedDuration() { return Instance().longPressedDuration; }
    static Platform::Assets::AssetReference LongTapGaugeTemplate() {
        return Platform::Assets::AssetReference(Instance().longTapGaugeTemplate);
    }

    float longPressedInitialWait = 0.3f;
    float longPressedDuration = 1.0f;
    // Address (or GUID) of the gauge template.
    std::string longTapGaugeTemplate;
};

void ReadJson(const Json::Reader& in, OrvikButtonSetting& value);

}  // namespace Orvik::UI
