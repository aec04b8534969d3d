/*
 * Holds a skin id together with its master record and takes the display name from that record.
 */
#include "src/models/CharacterSkin.h"

#include <stdexcept>

#include "src/masterdata/CharacterSkinMasterData.h"

namespace Orvik {

CharacterSkin::CharacterSkin(const CharacterSkinId& skinId,
                             std::shared_ptr<const MasterData::CharacterSkinMasterData> masterData)
    : skinId_(skinId), masterData_(std::move(masterData)) {
    // Uses the members, as masterData has already been moved from.
    if (!masterData_) throw std::invalid_argument("The skin " + skinId_.ToString() + " needs its master record");
}

std::string CharacterSkin::DisplayName() const { return masterData_->DisplayName(); }

}  // namespace Orvik
