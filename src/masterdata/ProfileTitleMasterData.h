#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/localization/LocalizedString.h"
#include "src/data/Enum.h"
#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"
#include "src/masterdata/Rarity.h"

namespace Orvik::MasterData {

// The category of a profile title; a sort key of the title list.
enum class TitleType : std::int32_t {
    Combat = 0,
    Collecting = 1,
    Training = 2,
    Login = 3,
    Memorial = 4,
    Ranking = 5,
    Other = 6,
};

constexpr auto EnumEntries(TitleType) {
    using enum TitleType;
    return std::to_array<EnumEntry<TitleType>>({{Combat, "Combat"},
                                                {Collecting, "Collecting"},
                                                {Training, "Training"},
                                                {Login, "Login"},
                                                {Memorial, "Memorial"},
                                                {Ranking, "Ranking"},
                                                {Other, "Other"}});
}

// A title plate a player can show on the profile. Its id is also its catalog item id.
class ProfileTitleMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "ProfileTitleMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    const AssetReference& TitleAssetReference() const { return titleAssetReference_; }
    // "【ERROR】" when the reference cannot be resolved.
    std::string Title() const;
    const Platform::Localization::LocalizedString& TitleRaw() const { return title_; }
    std::string Description() const;
    MasterData::Rarity Rarity() const { return rarity_; }
    MasterData::TitleType TitleType() const { return titleType_; }

private:
    AssetReference titleAssetReference_;
    Platform::Localization::LocalizedString title_;
    Platform::Localization::LocalizedString description_;
    MasterData::Rarity rarity_ = MasterData::Rarity::N;
    MasterData::TitleType titleType_ = MasterData::TitleType::Combat;
};

}  // namespace Orvik::MasterData
