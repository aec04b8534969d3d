/*
 * Fills a skin record from its asset and derives what is not stored ready for use: the two texts
 * are resolved on each call rather than cached, and the stage id is built from the background
 * type.
 */
#include "src/masterdata/CharacterSkinMasterData.h"

#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/MasterDataReader.h"
#include "src/strings/LocalizedObjectExtensions.h"

namespace Orvik::MasterData {

std::string CharacterSkinMasterData::DisplayName() const {
    return LocalizedObjectExtensions::GetSafeLocalizedString(displayName_);
}

std::string CharacterSkinMasterData::Description() const {
    return LocalizedObjectExtensions::GetSafeLocalizedString(description_);
}

std::string CharacterSkinMasterData::PhotoBoothStageId() const {
    // The enum entry's name becomes part of the id, so renaming an entry changes the id.
    return "Skin" + std::string(EnumName(backgroundType_));
}

void CharacterSkinMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    // Bound only after every asset of the load has been read, so it must not be locked here.
    in.Field("characterMasterData", characterMasterData_);
    in.Field("displayName", displayName_);
    in.Field("description", description_);
    in.Field("isDefault", isDefault_);
    in.Field("rarity", rarity_);
    in.Field("bodyTemplateAsset", bodyTemplateAsset_);
    in.Field("immortalKillerBodyTemplateAsset", immortalKillerBodyTemplateAsset_);
    in.Field("iconSpriteAsset", iconSpriteAsset_);
    in.Field("backgroundType", backgroundType_);
    in.Field("seriesId", seriesId_);
}

}  // namespace Orvik::MasterData
