#include "src/battle/skill/InGameWeaponItem.h"

#include <algorithm>
#include <utility>

#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::Battle {

InGameWeaponItem::InGameWeaponItem(std::string id, std::shared_ptr<const MasterData::WeaponMasterData> masterData,
                                   std::int32_t bulletCount, std::int32_t maxBulletCount)
    : id_(std::move(id)), masterData_(std::move(masterData)), maxBulletCount_(std::max(0, maxBulletCount)) {
    SetBulletCount(bulletCount);
}

const std::string& InGameWeaponItem::MasterId() const {
    static const std::string none;
    return masterData_ ? masterData_->Id() : none;
}

void InGameWeaponItem::SetBulletCount(std::int32_t value) { bulletCount_ = std::clamp(value, 0, maxBulletCount_); }

bool InGameWeaponItem::CanAutoFire() const { return masterData_ && masterData_->CanAutoFire(); }

}  // namespace Orvik::Battle
