/*
 * Tells weapons from support items by the dynamic type of the master record, and renders an item
 * as text.
 */
#include "src/models/PortableItemModel.h"

#include "src/masterdata/PortableSupportItemMasterData.h"
#include "src/masterdata/PortableWeaponMasterData.h"

namespace Orvik {

// A null record casts to null, so an item without one is neither a weapon nor a support item.
bool PortableItemModel::IsWeapon() const {
    return dynamic_cast<const MasterData::PortableWeaponMasterData*>(masterData_.get()) != nullptr;
}

bool PortableItemModel::IsSupportItem() const {
    return dynamic_cast<const MasterData::PortableSupportItemMasterData*>(masterData_.get()) != nullptr;
}

std::string PortableItemModel::ToString() const {
    return "PortableItemModel { Id = " + id_.ToString() + ", RemainingUses = " + std::to_string(remainingUses_) + " }";
}

}  // namespace Orvik
