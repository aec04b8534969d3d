/*
 * Holds a medical kit's id, its shared master record and its uses. Local changes and replicated
 * ones write the same count but are published on separate streams, and a reload counts as a local
 * change.
 */
#include "src/battle/skill/InGameMedicalKitItem.h"

#include <algorithm>
#include <utility>

#include "src/masterdata/MedicalKitMasterData.h"

namespace Orvik::Battle {

InGameMedicalKitItem::InGameMedicalKitItem(std::string id,
                                           std::shared_ptr<const MasterData::MedicalKitMasterData> masterData,
                                           std::int32_t useCount)
    : InGameMedicalKitItem(std::move(id), std::move(masterData), useCount, useCount) {}

// Negative counts become 0, but the uses are not capped by the maximum: 5 of 3 is kept as given.
InGameMedicalKitItem::InGameMedicalKitItem(std::string id,
                                           std::shared_ptr<const MasterData::MedicalKitMasterData> masterData,
                                           std::int32_t useCount, std::int32_t maxUseCount)
    : useCount_(std::max(0, useCount)),
      maxUseCount_(std::max(0, maxUseCount)),
      masterData_(std::move(masterData)),
      id_(std::move(id)) {}

// The static empty string gives the returned reference something that outlives the call when there
// is no record.
const std::string& InGameMedicalKitItem::MasterId() const {
    static const std::string none;
    return masterData_ ? masterData_->Id() : none;
}

const std::string& InGameMedicalKitItem::DisplayName() const {
    static const std::string none;
    return masterData_ ? masterData_->DisplayName() : none;
}

std::int32_t InGameMedicalKitItem::RecoveryAmount() const { return masterData_ ? masterData_->RecoveryAmount() : 0; }
std::int32_t InGameMedicalKitItem::SelfRecoveryAmount() const {
    return masterData_ ? masterData_->SelfRecoveryAmount() : 0;
}

void InGameMedicalKitItem::SetUseCount(std::int32_t value) {
    // The count is stored before it is published, so a subscriber that reads UseCount sees the new
    // value. Setting the same number again is published too.
    useCount_ = std::max(0, value);
    onUseCountChange_.OnNext(useCount_);
}

void InGameMedicalKitItem::ReplicateUseCount(std::int32_t value) {
    useCount_ = std::max(0, value);
    onUseCountReplicated_.OnNext(useCount_);
}

void InGameMedicalKitItem::Reload() { SetUseCount(maxUseCount_); }

}  // namespace Orvik::Battle
