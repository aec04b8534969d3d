#pragma once
#include <string>
#include <string_view>

#include "platform/localization/LocalizedString.h"
#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::MasterData {

// An icon a player can show on the profile. Its id is also its catalog item id.
class ProfileIconMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "ProfileIconMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    const AssetReference& IconAssetReference() const { return iconAssetReference_; }
    // "【ERROR】" when the reference cannot be resolved.
    std::string DisplayName() const;
    std::string Description() const;

private:
    AssetReference iconAssetReference_;
    Platform::Localization::LocalizedString displayName_;
    Platform::Localization::LocalizedString description_;
};

}  // namespace Orvik::MasterData
