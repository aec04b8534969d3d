/*
 * Loads a season's texts and logo reference, and loads the logo sprite on request.
 */
#include "src/masterdata/SeasonMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/strings/LocalizedObjectExtensions.h"

namespace Orvik::MasterData {

void SeasonMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("title", title_);
    in.Field("subTitle", subTitle_);
    in.Field("description", description_);
    in.Field("logoSprite", logoSprite_);
}

// A missing logo gives null, whereas the season's text getters throw when unresolved.
std::shared_ptr<Platform::UI::Sprite> SeasonMasterData::LogoSprite() const { return LocalizedObjectExtensions::LoadSafe(logoSprite_); }

}  // namespace Orvik::MasterData
