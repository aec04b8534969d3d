#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/reactive/Subjects.h"
#include "src/battle/skill/IInGameItem.h"

namespace Orvik::MasterData {
class WeaponMasterData;
}

namespace Orvik::Battle {

// A weapon in the inventory or in hand, with the uses (bullets) it has left.
class InGameWeaponItem : public IInGameItem {
public:
    InGameWeaponItem(std::string id, std::shared_ptr<const MasterData::WeaponMasterData> masterData,
                     std::int32_t useCount, std::int32_t maxUseCount);

    const std::shared_ptr<const MasterData::WeaponMasterData>& MasterData() const { return masterData_; }
    const std::string& Id() const override { return id_; }
    const std::string& MasterId() const override;
    Platform::Reactive::Observable<std::int32_t> OnUseCountChange() const override { return onUseCountChange_; }
    Platform::Reactive::Observable<std::int32_t> OnUseCountReplicated() const override { return onUseCountReplicated_; }
    const std::string& DisplayName() const override;
    // Only a gun's bullets are counted.
    bool Consumable() const override;
    std::int32_t UseCount() const override { return bulletCount_; }
    std::int32_t MaxUseCount() const override { return maxUseCount_; }
    std::int32_t BulletCount() const { return bulletCount_; }
    std::int32_t Count() const { return 1; }
    std::int32_t Damage() const;
    std::int32_t DamageToBreakable() const;
    bool CanAutoFire() const;

    // One bullet fewer, never below 0; the count is told even when it stays 0.
    void Consume();
    // Clamped to 0 .. MaxUseCount, then told on OnUseCountChange.
    void SetBulletCount(std::int32_t useCount);
    // As SetBulletCount, told on OnUseCountReplicated only.
    void ReplicateUseCount(std::int32_t value) override;
    void Reload() override;

private:
    Platform::Reactive::ReplaySubject<std::int32_t> onUseCountChange_{1};
    Platform::Reactive::ReplaySubject<std::int32_t> onUseCountReplicated_{1};
    std::int32_t bulletCount_ = 0;
    std::shared_ptr<const MasterData::WeaponMasterData> masterData_;
    std::string id_;
    std::int32_t maxUseCount_ = 0;
};

}  // namespace Orvik::Battle
