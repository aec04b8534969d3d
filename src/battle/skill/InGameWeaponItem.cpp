/*
 * Keeps a weapon's remaining bullets between 0 and its maximum, and answers name, damage and
 * auto-fire queries from master data that may be absent. Consume and Reload go through
 * SetBulletCount and so announce a local change, while ReplicateUseCount stores the same clamped
 * count but announces it on a subject of its own.
 */
#include "src/battle/skill/InGameWeaponItem.h"

#include <algorithm>
#include <utility>

#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::Battle {

// A negative maximum becomes 0, which keeps the clamp's bounds in order: 5 uses with a maximum of
// -1 end as 0. bulletCount_ is declared before maxUseCount_, so it is set in the body.
InGameWeaponItem::InGameWeaponItem(std::string id, std::shared_ptr<const MasterData::WeaponMasterData> masterData,
                                   std::int32_t useCount, std::int32_t maxUseCount)
    : masterData_(std::move(masterData)), id_(std::move(id)), maxUseCount_(std::max(0, maxUseCount)) {
    // Nothing is told before the first change.
    bulletCount_ = std::clamp(useCount, 0, maxUseCount_);
}

const std::string& InGameWeaponItem::MasterId() const {
    static const std::string none;
    return masterData_ ? masterData_->Id() : none;
}

const std::string& InGameWeaponItem::DisplayName() const {
    static const std::string none;
    return masterData_ ? masterData_->DisplayName() : none;
}

bool InGameWeaponItem::Consumable() const { return masterData_ && masterData_->IsGun(); }
std::int32_t InGameWeaponItem::Damage() const { return masterData_ ? masterData_->Damage() : 0; }
std::int32_t InGameWeaponItem::DamageToBreakable() const { return masterData_ ? masterData_->DamageToBreakable() : 0; }
bool InGameWeaponItem::CanAutoFire() const { return masterData_ && masterData_->CanAutoFire(); }

void InGameWeaponItem::Consume() { SetBulletCount(std::max(bulletCount_ - 1, 0)); }

void InGameWeaponItem::SetBulletCount(std::int32_t useCount) {
    bulletCount_ = std::clamp(useCount, 0, maxUseCount_);
    onUseCountChange_.OnNext(bulletCount_);
}

void InGameWeaponItem::ReplicateUseCount(std::int32_t value) {
    bulletCount_ = std::clamp(value, 0, maxUseCount_);
    onUseCountReplicated_.OnNext(bulletCount_);
}

void InGameWeaponItem::Reload() { SetBulletCount(maxUseCount_); }

}  // namespace Orvik::Battle
