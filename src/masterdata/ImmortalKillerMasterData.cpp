/*
 * Fills an immortal killer record from its asset, the base's id first. The weapon and skill
 * headers supply the full types that the record's header only declares.
 */
#include "src/masterdata/ImmortalKillerMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::MasterData {

void ImmortalKillerMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("maxHp", maxHp_);
    in.Field("stunTime", stunTime_);
    in.Field("bodyTemplateAsset", bodyTemplateAsset_);
    in.Field("brainTemplateAsset", brainTemplateAsset_);
    in.Field("virtualPadLayoutTemplateAsset", virtualPadLayoutTemplateAsset_);
    in.Field("defaultCameraTemplateAsset", defaultCameraTemplateAsset_);
    // The weapon and the skills are weak references to other records, bound after the whole load
    // has been read, so they must not be locked in this method.
    in.Field("defaultWeapon", defaultWeapon_);
    in.Field("uniqueSkills", uniqueSkills_);
    in.Field("voicePlayerTemplateAsset", voicePlayerTemplateAsset_);
    in.Field("possessedDamageRatio", possessedDamageRatio_);
    in.Field("kengenIconSpriteAsset", kengenIconSpriteAsset_);
}

}  // namespace Orvik::MasterData
