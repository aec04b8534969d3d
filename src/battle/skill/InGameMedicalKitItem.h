#pragma once
#include <cstdint>
#include <memory>
#include <string>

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

    const std::string& Id() const override { return id_; }
    const std::string& MasterId() const override;
    std::int32_t UseCount() const override { return useCount_; }
    std::int32_t MaxUseCount() const override { return maxUseCount_; }
    // Never below 0.
    void SetUseCount(std::int32_t value);
    const std::shared_ptr<const MasterData::MedicalKitMasterData>& MasterData() const { return masterData_; }

private:
    std::string id_;
    std::shared_ptr<const MasterData::MedicalKitMasterData> masterData_;
    std::int32_t useCount_ = 0;
    std::int32_t maxUseCount_ = 0;
};

}  // namespace Orvik::Battle
