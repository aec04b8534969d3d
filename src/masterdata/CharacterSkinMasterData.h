#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/localization/LocalizedString.h"
#include "src/data/Enum.h"
#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/IdentifiedMasterData.h"
#include "src/masterdata/Rarity.h"

namespace Orvik::MasterData {

class CharacterMasterData;

// Chooses the photo-booth stage of a skin.
enum class SkinBackgroundType : std::int32_t { Normal = 0, Bright = 1, Scared = 2 };

constexpr auto EnumEntries(SkinBackgroundType) {
    using enum SkinBackgroundType;
    return std::to_array<EnumEntry<SkinBackgroundType>>({{Normal, "Normal"}, {Bright, "Bright"}, {Scared, "Scared"}});
}

// One skin of a character: its texts, rarity, the bodies it gives the character and its immortal
// killer, its icon and series. Its id is also its catalog item id.
class CharacterSkinMasterData : public IdentifiedMasterData {
public:
    static constexpr std::string_view TypeName = "CharacterSkinMasterData";

    IdStrategy IdGenerationStrategy() const override { return IdStrategy::FromAssetDatabaseGuid; }
    void Read(MasterDataReader& in) override;

    // Every skin names its character.
    std::shared_ptr<const MasterData::CharacterMasterData> CharacterMasterData() const {
        return characterMasterData_.lock();
    }
    // "【ERROR】" when the reference cannot be resolved.
    std::string DisplayName() const;
    const Platform::Localization::LocalizedString& DisplayNameRaw() const { return displayName_; }
    std::string Description() const;
    const Platform::Localization::LocalizedString& DescriptionRaw() const { return description_; }
    bool IsDefault() const { return isDefault_; }
    MasterData::Rarity Rarity() const { return rarity_; }
    const AssetReference& BodyTemplateAsset() const { return bodyTemplateAsset_; }
    const AssetReference& ImmortalKillerBodyTemplateAsset() const { return immortalKillerBodyTemplateAsset_; }
    const AssetReference& IconSpriteAsset() const { return iconSpriteAsset_; }
    SkinBackgroundType BackgroundType() const { return backgroundType_; }
    const std::string& SeriesId() const { return seriesId_; }
    // "Skin" followed by the background type's name: "SkinNormal", "SkinBright", "SkinScared".
    std::string PhotoBoothStageId() const;

private:
    std::weak_ptr<const MasterData::CharacterMasterData> characterMasterData_;
    Platform::Localization::LocalizedString displayName_;
    Platform::Localization::LocalizedString description_;
    bool isDefault_ = false;
    MasterData::Rarity rarity_ = MasterData::Rarity::N;
    AssetReference bodyTemplateAsset_;
    AssetReference immortalKillerBodyTemplateAsset_;
    AssetReference iconSpriteAsset_;
    SkinBackgroundType backgroundType_ = SkinBackgroundType::Normal;
    std::string seriesId_;
};

}  // namespace Orvik::MasterData
