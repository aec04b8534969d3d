/*
 * Loads a profile frame and resolves its localized name and description on request.
 */
#include "src/masterdata/ProfileFrameMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/strings/LocalizedObjectExtensions.h"

namespace Orvik::MasterData {

std::string ProfileFrameMasterData::DisplayName() const {
    // Resolved on each call and not cached; Description() uses the same safe lookup, so its
    // failures give the same error text.
    return LocalizedObjectExtensions::GetSafeLocalizedString(displayName_);
}

std::string ProfileFrameMasterData::Description() const {
    return LocalizedObjectExtensions::GetSafeLocalizedString(description_);
}

void ProfileFrameMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("frameBgReference", frameBgReference_);
    in.Field("frameFgReference", frameFgReference_);
    in.Field("displayName", displayName_);
    in.Field("description", description_);
}

}  // namespace Orvik::MasterData
