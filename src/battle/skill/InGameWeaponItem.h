#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "src/battle/skill/IInGameItem.h"

namespace Orvik::MasterData {
class WeaponMasterData;
}

namespace Orvik::Battle {

// A weapon in the inventory or in hand, with the uses (bullets) it has left.
class InGameWeaponItem : public IInGameItem {
public:
    InGameWeaponItem(std::string id, std::shared_ptr<const MasterData::WeaponMasterData> masterData,
                     std::int32_t bulletCount, std::int32_t maxBulletCount);

    const std::string& Id() const override { return id_; }
    const std::string& MasterId() const override;
    std::int32_t BulletCount() const { return bulletCount_; }
    std::int32_t MaxBulletCount() const { return maxBulletCount_; }
    std::int32_t UseCount() const override { return bulletCount_; }
    std::int32_t MaxUseCount() const override { return maxBulletCount_; }
    // Clamped to 0 .. MaxBulletCount.
    void SetBulletCount(std::int32_t value);
    bool CanAutoFire() const;
    const std::shared_ptr<const MasterData::WeaponMasterData>& MasterData() const { return masterData_; }

private:
    std::string id_;
    std::shared_ptr<const MasterData::WeaponMasterData> masterData_;
    std::int32_t bulletCount_ = 0;
    std::int32_t maxBulletCount_ = 0;
};

}  // namespace Orvik::Battle
