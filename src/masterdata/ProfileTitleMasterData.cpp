/*
 * Loads a profile title and resolves its localized title and description on request.
 */
#include "src/masterdata/ProfileTitleMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/strings/LocalizedObjectExtensions.h"

namespace Orvik::MasterData {

// Gives resolved text, while TitleRaw() hands out the unresolved reference.
std::string ProfileTitleMasterData::Title() const { return LocalizedObjectExtensions::GetSafeLocalizedString(title_); }

std::string ProfileTitleMasterData::Description() const {
    return LocalizedObjectExtensions::GetSafeLocalizedString(description_);
}

void ProfileTitleMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("titleAssetReference", titleAssetReference_);
    in.Field("title", title_);
    in.Field("description", description_);
    // Until these two reads, the title has rarity N and type Combat.
    in.Field("rarity", rarity_);
    in.Field("titleType", titleType_);
}

}  // namespace Orvik::MasterData
