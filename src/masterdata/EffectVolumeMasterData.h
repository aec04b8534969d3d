#pragma once
#include <string_view>

#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::MasterData {

// An area spawned in battle that applies a skill effect to the characters inside it for a while.
class EffectVolumeMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "EffectVolumeMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    const AssetReference& EffectVolumeAsset() const { return effectVolumeAsset_; }
    const AssetReference& EffectAsset() const { return effectAsset_; }
    // Seconds after which the host destroys the spawned volume.
    float Lifetime() const { return lifetime_; }

private:
    AssetReference effectVolumeAsset_;
    AssetReference effectAsset_;
    float lifetime_ = 0.0f;
};

}  // namespace Orvik::MasterData
