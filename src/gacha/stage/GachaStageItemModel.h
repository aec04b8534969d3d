#pragma once
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "src/gacha/stage/GachaStageItemLevel.h"
#include "src/masterdata/Rarity.h"

namespace Orvik::MasterData {
class CharacterSkinMasterData;
class IdentifiedMasterData;
class SkillMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::GachaStage {

// One drawn item as the staged draw shows it. A value record: equality compares texts and numbers by
// value and the id array, the skin list and master records by identity, as the show hands the same
// record along and never rebuilds these pieces.
class GachaStageItemModel {
public:
    using Ids = std::shared_ptr<const std::vector<std::string>>;
    using Skins = std::shared_ptr<const std::vector<std::shared_ptr<const MasterData::CharacterSkinMasterData>>>;

    GachaStageItemModel(Ids catalogIds, std::string itemId, MasterData::Rarity rarity, GachaStageItemLevel itemLevel, bool isNew,
                        std::int32_t quantity, std::int32_t reduceStone,
                        std::shared_ptr<const MasterData::IdentifiedMasterData> masterData, bool hasVariation,
                        std::shared_ptr<const MasterData::IdentifiedMasterData> grantedVariationMasterData, Skins variationMasters,
                        bool hasAdditionalSkill, std::shared_ptr<const MasterData::SkillMasterData> additionalSkillMasterData);

    // Every id the draw expanded to, known to the catalog or not; never null.
    const Ids& CatalogIds() const { return catalogIds_; }
    const std::string& ItemId() const { return itemId_; }
    MasterData::Rarity Rarity() const { return rarity_; }
    GachaStageItemLevel ItemLevel() const { return itemLevel_; }
    bool IsNew() const { return isNew_; }
    std::int32_t quantity() const { return quantity_; }
    // Redeem crystals given for a duplicate.
    std::int32_t reduceStone() const { return reduceStone_; }
    const std::shared_ptr<const MasterData::IdentifiedMasterData>& MasterData() const { return masterData_; }
    bool HasVariation() const { return hasVariation_; }
    const std::shared_ptr<const MasterData::IdentifiedMasterData>& grantedVariationMasterData() const { return grantedVariationMasterData_; }
    // Null without a series.
    const Skins& VariationMasters() const { return variationMasters_; }
    bool HasAdditionalSKill() const { return hasAdditionalSkill_; }
    const std::shared_ptr<const MasterData::SkillMasterData>& AdditionalSkillMasterData() const { return additionalSkillMasterData_; }

    // The level shown before the rise; 0 until set.
    GachaStageItemLevel OverrodeItemLevel() const { return overrodeItemLevel_; }
    bool IsOverrodeItemLevel() const { return isOverrodeItemLevel_; }
    void OverrideItemLevel(GachaStageItemLevel itemLevel);
    // What the capsule shows: the overridden level while set, else the true one.
    GachaStageItemLevel ShownItemLevel() const { return isOverrodeItemLevel_ ? overrodeItemLevel_ : itemLevel_; }

    friend bool operator==(const GachaStageItemModel&, const GachaStageItemModel&) = default;
    // Every member by name, in declaration order.
    std::string ToString() const;
    friend std::ostream& operator<<(std::ostream& out, const GachaStageItemModel& model) { return out << model.ToString(); }

private:
    Ids catalogIds_;
    std::string itemId_;
    MasterData::Rarity rarity_;
    GachaStageItemLevel itemLevel_;
    bool isNew_;
    std::int32_t quantity_;
    std::int32_t reduceStone_;
    std::shared_ptr<const MasterData::IdentifiedMasterData> masterData_;
    bool hasVariation_;
    std::shared_ptr<const MasterData::IdentifiedMasterData> grantedVariationMasterData_;
    Skins variationMasters_;
    bool hasAdditionalSkill_;
    std::shared_ptr<const MasterData::SkillMasterData> additionalSkillMasterData_;
    GachaStageItemLevel overrodeItemLevel_ = static_cast<GachaStageItemLevel>(0);
    bool isOverrodeItemLevel_ = false;
};

}  // namespace Orvik::GachaStage
