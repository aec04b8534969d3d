#pragma once
#include <cstdint>
#include <string_view>

#include "src/masterdata/AbstractInGameItemMasterData.h"

namespace Orvik::MasterData {

// A kit that restores hit points, to another character or, by a share, to its bearer.
class MedicalKitMasterData : public AbstractInGameItemMasterData {
public:
    static constexpr std::string_view TypeName = "MedicalKitMasterData";

    void Read(MasterDataReader& in) override;

    const AssetReference& MedicalTemplateAsset() const { return medicalTemplateAsset_; }
    const AssetReference& MainButtonIconAsset() const { return mainButtonIconAsset_; }
    std::int32_t RecoveryAmount() const { return recoveryAmount_; }
    float SelfRecoveryScale() const { return selfRecoveryScale_; }
    // RecoveryAmount times SelfRecoveryScale, truncated toward zero.
    std::int32_t SelfRecoveryAmount() const;

private:
    AssetReference medicalTemplateAsset_;
    AssetReference mainButtonIconAsset_;
    std::int32_t recoveryAmount_ = 100;
    float selfRecoveryScale_ = 0.5f;
};

}  // namespace Orvik::MasterData
