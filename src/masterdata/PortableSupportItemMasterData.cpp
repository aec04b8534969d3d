/*
 * Loads a support item, first the part shared by portable items, then its skill effects and name.
 */
#include "src/masterdata/PortableSupportItemMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/masterdata/SkillEffectMasterData.h"

namespace Orvik::MasterData {

void PortableSupportItemMasterData::Read(MasterDataReader& in) {
    AbstractPortableItemMasterData::Read(in);
    in.Field("skillEffects", skillEffects_);
    in.Field("displayName", displayName_);
}

}  // namespace Orvik::MasterData
