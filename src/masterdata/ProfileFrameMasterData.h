#pragma once
#include <string>
#include <string_view>

#include "platform/localization/LocalizedString.h"
#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::MasterData {

// A frame drawn around the profile icon. Its id is also its catalog item id.
class ProfileFrameMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "ProfileFrameMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    // Drawn behind the icon.
    const AssetReference& FrameBgAssetReference() const { return frameBgReference_; }
    // Drawn over the icon.
    const AssetReference& FrameFgAssetReference() const { return frameFgReference_; }
    // "【ERROR】" when the reference cannot be resolved.
    std::string DisplayName() const;
    std::string Description() const;

private:
    AssetReference frameBgReference_;
    AssetReference frameFgReference_;
    Platform::Localization::LocalizedString displayName_;
    Platform::Localization::LocalizedString description_;
};

}  // namespace Orvik::MasterData
