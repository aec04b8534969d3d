/*
 * Loads a weapon: the fields common to in-game items come first through the base class, then the
 * asset references, the damage values and the flags.
 */
#include "src/masterdata/WeaponMasterData.h"

#include "src/masterdata/MasterDataReader.h"

namespace Orvik::MasterData {

void WeaponMasterData::Read(MasterDataReader& in) {
    AbstractInGameItemMasterData::Read(in);
    in.Field("weaponTemplateAsset", weaponTemplateAsset_);
    in.Field("scopeUITemplateAsset", scopeUITemplateAsset_);
    in.Field("mainButtonIconAsset", mainButtonIconAsset_);
    in.Field("damage", damage_);
    in.Field("damageToBreakable", damageToBreakable_);
    in.Field("isGun", isGun_);
    in.Field("canAutoFire", canAutoFire_);
}

}  // namespace Orvik::MasterData
