/*
 * Fills a character record from its master-data asset and resolves its two localised texts on
 * demand. The header merely declares the linked record types; their definitions are included here,
 * where the reader fills the links.
 */
#include "src/masterdata/CharacterMasterData.h"

#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/masterdata/MasterDataReader.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/SkillStairsMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/strings/LocalizedObjectExtensions.h"

namespace Orvik::MasterData {

// The stored member is a reference into the localisation tables; the text is looked up on each
// call.
std::string CharacterMasterData::DisplayName() const {
    return LocalizedObjectExtensions::GetSafeLocalizedString(displayName_);
}

std::string CharacterMasterData::Title() const { return LocalizedObjectExtensions::GetSafeLocalizedString(title_); }

// The strings are the names of the fields in the asset, so renaming one here cuts it off from the
// stored data, while the C++ member can be renamed freely. The base goes first with the fields
// common to identified records.
void CharacterMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("role", role_);
    in.Field("type", type_);
    in.Field("displayName", displayName_);
    in.Field("title", title_);
    in.Field("maxHp", maxHp_);
    in.Field("age", age_);
    in.Field("attackDamageScale", attackDamageScale_);
    in.Field("difficulty", difficulty_);
    in.Field("attack", attack_);
    in.Field("move", move_);
    in.Field("search", search_);
    in.Field("unlock", unlock_);
    in.Field("recovery", recovery_);
    // The target is a weak pointer: the record links to the weapon without keeping it alive.
    in.Field("defaultWeapon", defaultWeapon_);
    in.Field("characterSpriteAsset", characterSpriteAsset_);
    in.Field("iconSpriteAsset", iconSpriteAsset_);
    in.Field("rollIconSpriteAsset", rollIconSpriteAsset_);
    in.Field("bodyTemplateAsset", bodyTemplateAsset_);
    in.Field("brainTemplateAsset", brainTemplateAsset_);
    in.Field("virtualPadLayoutTemplateAsset", virtualPadLayoutTemplateAsset_);
    in.Field("virtualPadLayoutOnMimicTemplateAsset", virtualPadLayoutOnMimicTemplateAsset_);
    in.Field("dyingVirtualPadLayoutTemplateAsset", dyingVirtualPadLayoutTemplateAsset_);
    in.Field("defaultCameraTemplateAsset", defaultCameraTemplateAsset_);
    // A list of such links, one per skill.
    in.Field("uniqueSkills", uniqueSkills_);
    in.Field("dyingSkill", dyingSkill_);
    in.Field("skillStairs", skillStairs_);
    in.Field("immortalKillerMasterData", immortalKillerMasterData_);
    in.Field("voicePlayerTemplateAsset", voicePlayerTemplateAsset_);
    in.Field("possessedDamageRatio", possessedDamageRatio_);
    in.Field("immortalPowerUpRatio", immortalPowerUpRatio_);
    in.Field("possessedMessage", possessedMessage_);
    in.Field("kengenIconSpriteAsset", kengenIconSpriteAsset_);
    // Stored as a mob record, although neither the field name nor the getter says so.
    in.Field("divineMasterData", divineMasterData_);
    in.Field("listOrder", listOrder_);
}

}  // namespace Orvik::MasterData
