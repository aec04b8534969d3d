#include "src/battle/skill/InGameMedicalKitItem.h"

#include <algorithm>
#include <utility>

#include "src/masterdata/MedicalKitMasterData.h"

namespace Orvik::Battle {

InGameMedicalKitItem::InGameMedicalKitItem(std::string id,
                                           std::shared_ptr<const MasterData::MedicalKitMasterData> masterData,
                                           std::int32_t useCount)
    : InGameMedicalKitItem(std::move(id), std::move(masterData), useCount, useCount) {}

InGameMedicalKitItem::InGameMedicalKitItem(std::string id,
                                           std::shared_ptr<const MasterData::MedicalKitMasterData> masterData,
                                           std::int32_t useCount, std::int32_t maxUseCount)
    : id_(std::move(id)), masterData_(std::move(masterData)), maxUseCount_(std::max(0, maxUseCount)) {
    SetUseCount(useCount);
}

const std::string& InGameMedicalKitItem::MasterId() const {
    static const std::string none;
    return masterData_ ? masterData_->Id() : none;
}

void InGameMedicalKitItem::SetUseCount(std::int32_t value) { useCount_ = std::max(0, value); }

}  // namespace Orvik::Battle
