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
    InGameMedicalKitItem(std::string id, std::shared_ptr<const MasterData::MedicalKitMasterData> masterData,
                         std::int32_t useCount);

    const std::string& Id() const override { return id_; }
    const std::string& MasterId() const override;
    std::int32_t UseCount() const { return useCount_; }
    // Never below 0.
    void SetUseCount(std::int32_t value);
    const std::shared_ptr<const MasterData::MedicalKitMasterData>& MasterData() const { return masterData_; }

private:
    std::string id_;
    std::shared_ptr<const MasterData::MedicalKitMasterData> masterData_;
    std::int32_t useCount_ = 0;
};

}  // namespace Orvik::Battle
