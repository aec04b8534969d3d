#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AssetReference.h"
#include "src/data/JsonFwd.h"
#include "src/settings/SoundMasterData.h"

namespace Orvik::UI {

// The long-press timings, the gauge template and the default UI sounds of every button, toggle
// and tab group (played when neither the widget nor its transition names one): the settings asset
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
    std::shared_ptr<const Sound::SoundMasterData> clickSound;
    std::shared_ptr<const Sound::SoundMasterData> inactiveClickSound;
    std::shared_ptr<const Sound::SoundMasterData> toggleOnSound;
    std::shared_ptr<const Sound::SoundMasterData> toggleOffSound;
    std::shared_ptr<const Sound::SoundMasterData> tabSound;
};

void ReadJson(const Json::Reader& in, OrvikButtonSetting& value);

}  // namespace Orvik::UI
