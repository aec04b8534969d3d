/*
 * Reads a battle pass's localised references and resolves them when asked. The record stores
 * references, not finished texts or images, so reading needs no lookup of its own here.
 */
#include "src/masterdata/BattlePassMasterData.h"

#include "src/masterdata/MasterDataReader.h"
#include "src/strings/LocalizedObjectExtensions.h"

namespace Orvik::MasterData {

// Resolved anew on each call and not cached here; a caller that shows the text for long holds a
// copy of its own.
std::string BattlePassMasterData::Title() const { return LocalizedObjectExtensions::GetSafeLocalizedString(title_); }

std::string BattlePassMasterData::Description() const {
    return LocalizedObjectExtensions::GetSafeLocalizedString(description_);
}

void BattlePassMasterData::Read(MasterDataReader& in) {
    IdentifiedMasterData::Read(in);
    in.Field("title", title_);
    in.Field("description", description_);
    in.Field("logoSprite", logoSprite_);
}

// The load happens on the call, not when the record is read.
std::shared_ptr<Platform::UI::Sprite> BattlePassMasterData::LogoSprite() const { return LocalizedObjectExtensions::LoadSafe(logoSprite_); }

}  // namespace Orvik::MasterData
