#pragma once
#include <string>
#include <string_view>

#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::MasterData {

// The base of the items that lie on a stage and are picked up in battle: weapons, medical kits,
// immediate recoveries and the treasure. Lookups answer this base; readers test the kind.
class AbstractInGameItemMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "AbstractInGameItemMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    const std::string& DisplayName() const { return displayName_; }
    const AssetReference& ItemModelTemplateAsset() const { return itemModelTemplateAsset_; }
    const AssetReference& ItemIconAsset() const { return itemIconAsset_; }

protected:
    AbstractInGameItemMasterData() = default;

private:
    std::string displayName_;
    AssetReference itemModelTemplateAsset_;
    AssetReference itemIconAsset_;
};

}  // namespace Orvik::MasterData
