/*
 * Keeps the option settings in memory in front of the stored preference. Get fills the cache from
 * the preference or from device defaults, Set writes both, and Clear empties the cache so that the
 * next Get starts over.
 */
#include "src/repositories/OptionSettingRepository.h"

#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/PlayerPrefs.h"
#include "src/data/Json.h"

namespace Orvik::Repository {

using Platform::Core::PlayerPrefs;

// The reference points into the cache, so it must not be used after Clear.
const OptionSettingModel& OptionSettingRepository::Get() {
    if (cache_) return *cache_;
    if (PlayerPrefs::HasKey(preferenceKey_)) {
        try {
            cache_ = Json::Parse<OptionSettingModel>(PlayerPrefs::GetString(preferenceKey_));
        } catch (const std::exception& e) {
            // An unreadable value is only logged; the cache stays empty and the defaults below
            // take over.
            Platform::Core::Debug::LogError(std::string("OptionSetting could not be read: ") + e.what());
        }
    }
    if (!cache_) {
        auto quality = deviceQualityDetector_->Detect();
        OptionSettingModel model;
        model.ResolutionLevel = quality.ResolutionLevel;
        model.FrameRateLevel = quality.FrameRateLevel;
        model.LodBiasLevel = quality.LodBiasLevel;
        cache_ = model;
    }
    return *cache_;
}

void OptionSettingRepository::Set(const OptionSettingModel& value) {
    PlayerPrefs::SetString(preferenceKey_, Json::Dump(value));
    PlayerPrefs::Save();
    cache_ = value;
}

void OptionSettingRepository::Clear(bool onlyCache) {
    cache_.reset();
    if (!onlyCache) PlayerPrefs::DeleteKey(preferenceKey_);
}

}  // namespace Orvik::Repository
