/*
 * Loads a skill together with the two value types stored inside it, its levels and its sharing
 * range.
 */
#include "src/masterdata/SkillMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/masterdata/SkillEffectMasterData.h"
#include "src/masterdata/SkillOverrideEffectMasterData.h"

namespace Orvik::MasterData {

// Calls no base Read because a level has no base class, and so no id of its own.
void SkillLevel::Read(MasterDataReader& in) {
    in.Field("skillEffects", skillEffects_);
    in.Field("overrideEffect", overrideEffect_);
    in.Field("levelUpCost", levelUpCost_);
    in.Field("description", description_);
}

void SharingRange::Read(MasterDataReader& in) {
    in.Field("playerRole", playerRole_);
    in.Field("levelLimit", levelLimit_);
}

void SkillMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("displayName", displayName_);
    in.Field("skillType", skillType_);
    // Order matters: the first entry is level 1, so three entries give a maximum level of 3.
    in.Field("skillLevels", skillLevels_);
    in.Field("buttonIcon", buttonIcon_);
    in.Field("sharingRange", sharingRange_);
}

}  // namespace Orvik::MasterData
