#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/reactive/Subjects.h"
#include "src/battle/skill/IInGameItem.h"

namespace Orvik::MasterData {
class MedicalKitMasterData;
}

namespace Orvik::Battle {

// A medical kit in the inventory or in hand, with its uses left.
class InGameMedicalKitItem : public IInGameItem {
public:
    // Without a maximum, the uses it starts with are its maximum.
    InGameMedicalKitItem(std::string id, std::shared_ptr<const MasterData::MedicalKitMasterData> masterData,
                         std::int32_t useCount);
    InGameMedicalKitItem(std::string id, std::shared_ptr<const MasterData::MedicalKitMasterData> masterData,
                         std::int32_t useCount, std::int32_t maxUseCount);

    const std::shared_ptr<const MasterData::MedicalKitMasterData>& MasterData() const { return masterData_; }
    const std::string& Id() const override { return id_; }
    const std::string& MasterId() const override;
    Platform::Reactive::Observable<std::int32_t> OnUseCountChange() const override { return onUseCountChange_; }
    Platform::Reactive::Observable<std::int32_t> OnUseCountReplicated() const override { return onUseCountReplicated_; }
    const std::string& DisplayName() const override;
    bool Consumable() const override { return true; }
    std::int32_t UseCount() const override { return useCount_; }
    std::int32_t MaxUseCount() const override { return maxUseCount_; }
    // Healing another character.
    std::int32_t RecoveryAmount() const;
    // Healing oneself.
    std::int32_t SelfRecoveryAmount() const;

    // Never below 0; told on OnUseCountChange.
    void SetUseCount(std::int32_t value);
    // As SetUseCount, told on OnUseCountReplicated only.
    void ReplicateUseCount(std::int32_t value) override;
    void Reload() override;

private:
    Platform::Reactive::ReplaySubject<std::int32_t> onUseCountChange_{1};
    Platform::Reactive::ReplaySubject<std::int32_t> onUseCountReplicated_{1};
    std::int32_t useCount_ = 0;
    std::int32_t maxUseCount_ = 0;
    std::shared_ptr<const MasterData::MedicalKitMasterData> masterData_;
    std::string id_;
};

}  // namespace Orvik::Battle
