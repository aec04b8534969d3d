/*
 * Reads a medical kit's own members after those of its item base, and derives the share its bearer
 * recovers.
 */
#include "src/masterdata/MedicalKitMasterData.h"

#include "src/masterdata/MasterDataReader.h"

namespace Orvik::MasterData {

std::int32_t MedicalKitMasterData::SelfRecoveryAmount() const {
    // With the defaults, 100 at 0.5 gives 50; 25 at 0.5 gives 12.5, cut to 12.
    return static_cast<std::int32_t>(static_cast<float>(recoveryAmount_) * selfRecoveryScale_);
}

void MedicalKitMasterData::Read(MasterDataReader& in) {
    AbstractInGameItemMasterData::Read(in);
    in.Field("medicalTemplateAsset", medicalTemplateAsset_);
    in.Field("mainButtonIconAsset", mainButtonIconAsset_);
    in.Field("recoveryAmount", recoveryAmount_);
    in.Field("selfRecoveryScale", selfRecoveryScale_);
}

}  // namespace Orvik::MasterData
