#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/localization/LocalizedString.h"
#include "src/masterdata/MasterDataAsset.h"

namespace Orvik::MasterData {

// The rules of battles on the stages that reference it. Not identified: reached only through
// those stages.
class StageRuleMasterData : public MasterDataAsset {
public:
    static constexpr std::string_view TypeName = "StageRuleMasterData";

    void Read(MasterDataReader& in) override;

    std::int32_t MinimumTowerCountToUnlock() const { return minimumTowerCountToUnlock_; }
    // -1: the battle never times out.
    std::int32_t TimeLimitTimeInSeconds() const { return timeLimitTimeInSeconds_; }
    std::int32_t TimeUpDamage() const { return timeUpDamage_; }
    std::int32_t TimeUpDamageInterval() const { return timeUpDamageInterval_; }
    // "【ERROR】" when the reference cannot be resolved.
    std::string SurvivorMissionText() const;
    std::string KillerMissionText() const;
    // A limit of 0 seconds counts as enabled.
    bool TimeLimitEnabled() const { return timeLimitTimeInSeconds_ >= 0; }

private:
    std::int32_t minimumTowerCountToUnlock_ = 0;
    std::int32_t timeLimitTimeInSeconds_ = 600;
    std::int32_t timeUpDamage_ = 1;
    std::int32_t timeUpDamageInterval_ = 3;
    Platform::Localization::LocalizedString survivorMissionText_;
    Platform::Localization::LocalizedString killerMissionText_;
};

}  // namespace Orvik::MasterData
