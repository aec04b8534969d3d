/*
 * Pairs an owned skin's id with its shared, read-only master record, which the constructor
 * requires.
 */
#pragma once
#include <memory>
#include <string>

#include "src/data/CharacterSkinId.h"

namespace Orvik::MasterData {
// A declaration is enough for the shared_ptr member; only code that calls into the record needs
// the full class.
class CharacterSkinMasterData;
}

namespace Orvik {

// A skin the player owns.
class CharacterSkin {
public:
    // Throws std::invalid_argument without a master record.
    CharacterSkin(const CharacterSkinId& skinId, std::shared_ptr<const MasterData::CharacterSkinMasterData> masterData);

    const CharacterSkinId& SkinId() const { return skinId_; }
    // The accessor shares its name with the record class, hence the qualified type.
    const std::shared_ptr<const MasterData::CharacterSkinMasterData>& CharacterSkinMasterData() const { return masterData_; }
    std::string DisplayName() const;

private:
    CharacterSkinId skinId_;
    std::shared_ptr<const MasterData::CharacterSkinMasterData> masterData_;
};

}  // namespace Orvik
