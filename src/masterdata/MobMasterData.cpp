/*
 * Fills a mob record from its JSON, the inherited members first; a member that is absent leaves
 * its field as it was.
 */
#include "src/masterdata/MobMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::MasterData {

void MobMasterData::Read(MasterDataReader& in) {
    // The base uses the same reader, so the members it asks for also count as known when the
    // loader rejects the rest.
    IdentifiedMasterData::Read(in);
    in.Field("maxHp", maxHp_);
    in.Field("bodyTemplateAsset", bodyTemplateAsset_);
    in.Field("brainTemplateAsset", brainTemplateAsset_);
    in.Field("virtualPadLayoutTemplateAsset", virtualPadLayoutTemplateAsset_);
    in.Field("defaultCameraTemplateAsset", defaultCameraTemplateAsset_);
    // References read here are bound only after the whole load is read, so Read must not follow
    // them.
    in.Field("defaultWeapon", defaultWeapon_);
    in.Field("despawnOnReleasePossession", despawnOnReleasePossession_);
    in.Field("uniqueSkills", uniqueSkills_);
    in.Field("voicePlayerTemplateAsset", voicePlayerTemplateAsset_);
    in.Field("maxPossessionTime", maxPossessionTime_);
    in.Field("maxPossessionTimeInfinite", maxPossessionTimeInfinite_);
    in.Field("isDivineBeast", isDivineBeast_);
    in.Field("possessedDamageRatio", possessedDamageRatio_);
}

}  // namespace Orvik::MasterData
