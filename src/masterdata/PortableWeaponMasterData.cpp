/*
 * Loads a portable weapon and takes its name and icon from the weapon parameter it links to.
 */
#include "src/masterdata/PortableWeaponMasterData.h"

#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/masterdata/MasterDataReader.h"

namespace Orvik::MasterData {

std::string PortableWeaponMasterData::DisplayName() const {
    // Locking keeps the parameter alive during the call; a null result covers both an unset link
    // and an expired one.
    const auto weapon = weaponParameter_.lock();
    return weapon ? weapon->DisplayName() : std::string();
}

AssetReference PortableWeaponMasterData::InGameIcon() const {
    const auto weapon = weaponParameter_.lock();
    return weapon ? weapon->ItemIconAsset() : AssetReference();
}

void PortableWeaponMasterData::Read(MasterDataReader& in) {
    AbstractPortableItemMasterData::Read(in);
    in.Field("weaponParameter", weaponParameter_);
    in.Field("weaponUseCount", weaponUseCount_);
}

}  // namespace Orvik::MasterData
