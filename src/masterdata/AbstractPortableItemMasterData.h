#pragma once
#include <string>
#include <string_view>

#include "platform/localization/LocalizedString.h"
#include "src/data/PlayerRole.h"
#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"

namespace Orvik::MasterData {

// The base of the items a player owns out of battle and brings into one: portable weapons and
// support items. Their ids are the inventory's item ids. Lookups answer this base.
class AbstractPortableItemMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "AbstractPortableItemMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    virtual std::string DisplayName() const = 0;

    SharedModels::PlayerRole PlayerRole() const { return playerRole_; }
    // Throws the localisation system's error when the reference cannot be resolved.
    std::string Description() const { return description_.GetLocalizedString(); }
    const AssetReference& ItemIconAsset() const { return itemIconAsset_; }

protected:
    AbstractPortableItemMasterData() = default;

private:
    SharedModels::PlayerRole playerRole_ = SharedModels::PlayerRole::Killer;
    Platform::Localization::LocalizedString description_;
    AssetReference itemIconAsset_;
};

}  // namespace Orvik::MasterData
