/*
 * Holds one settings object behind a static slot and fills it from JSON text. Instance loads and
 * parses on the first use and then returns the kept object; SetInstance swaps the object in the
 * same slot, and ReadJson ties the JSON member names to the fields.
 */
#include "src/ui/OrvikButtonSetting.h"

#include "platform/core/Debug.h"
#include "platform/resources/Resources.h"
#include "src/settings/SettingsAssetReader.h"
#include "src/sound/SoundMasterDataJson.h"

namespace Orvik::UI {
namespace {

std::shared_ptr<const OrvikButtonSetting>& Cached() {
    static std::shared_ptr<const OrvikButtonSetting> setting;
    return setting;
}

}  // namespace

void ReadJson(const Json::Reader& in, OrvikButtonSetting& value) {
    Json::ReadMembers(in, value, [](auto& v, auto& r) {
        v("longPressedInitialWait", r.longPressedInitialWait);
        v("longPressedDuration", r.longPressedDuration);
        v("longTapGaugeTemplate", r.longTapGaugeTemplate);
        v("clickSound", r.clickSound);
        v("inactiveClickSound", r.inactiveClickSound);
        v("toggleOnSound", r.toggleOnSound);
        v("toggleOffSound", r.toggleOffSound);
        v("tabSound", r.tabSound);
    });
}

// The reference is valid only while something still owns the object. SetInstance can release the
// last owner, so don't hold the result across that call.
const OrvikButtonSetting& OrvikButtonSetting::Instance() {
    auto& cached = Cached();
    if (!cached) {
        const std::string path(ResourcePath);
        if (auto text = Platform::Resources::Resources::LoadText(path)) {
            // If parsing throws, the slot stays null and the next call tries the load again.
            cached = FromJson(*text, path);
        } else {
            Platform::Core::Debug::LogWarning("OrvikButtonSetting is missing: default long-press timings, no gauge");
            // Storing the defaults fills the slot, so neither the lookup nor the warning repeats
            // until SetInstance clears it.
            cached = std::make_shared<const OrvikButtonSetting>();
        }
    }
    return *cached;
}

void OrvikButtonSetting::SetInstance(std::shared_ptr<const OrvikButtonSetting> setting) { Cached() = std::move(setting); }

std::shared_ptr<const OrvikButtonSetting> OrvikButtonSetting::FromJson(std::string_view json,
                                                                       const std::string& resourcePath) {
    auto setting = std::make_shared<OrvikButtonSetting>();
    SettingsAssetReader::Read(resourcePath, json, *setting);
    return setting;
}

}  // namespace Orvik::UI
