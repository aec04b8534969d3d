/*
 * Loads a profile icon and resolves its localized name and description on request.
 */
#include "src/masterdata/ProfileIconMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/strings/LocalizedObjectExtensions.h"

namespace Orvik::MasterData {

std::string ProfileIconMasterData::DisplayName() const {
    return LocalizedObjectExtensions::GetSafeLocalizedString(displayName_);
}

std::string ProfileIconMasterData::Description() const {
    // Uses the safe lookup as DisplayName() does, so an unresolved reference gives the error text
    // instead of an exception.
    return LocalizedObjectExtensions::GetSafeLocalizedString(description_);
}

void ProfileIconMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("iconAssetReference", iconAssetReference_);
    in.Field("displayName", displayName_);
    in.Field("description", description_);
}

}  // namespace Orvik::MasterData
