/*
 * Loads the rules of a stage and turns the two mission references into text on request.
 */
#include "src/masterdata/StageRuleMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/strings/LocalizedObjectExtensions.h"

namespace Orvik::MasterData {

// Resolved at each call; the record keeps the reference, not the text.
std::string StageRuleMasterData::SurvivorMissionText() const {
    return LocalizedObjectExtensions::GetSafeLocalizedString(survivorMissionText_);
}

std::string StageRuleMasterData::KillerMissionText() const {
    return LocalizedObjectExtensions::GetSafeLocalizedString(killerMissionText_);
}

// No base Read runs first, unlike in the identified records, as these rules carry no id.
void StageRuleMasterData::Read(MasterDataReader& in) {
    in.Field("minimumTowerCountToUnlock", minimumTowerCountToUnlock_);
    in.Field("timeLimitTimeInSeconds", timeLimitTimeInSeconds_);
    in.Field("timeUpDamage", timeUpDamage_);
    in.Field("timeUpDamageInterval", timeUpDamageInterval_);
    in.Field("survivorMissionText", survivorMissionText_);
    in.Field("killerMissionText", killerMissionText_);
}

}  // namespace Orvik::MasterData
