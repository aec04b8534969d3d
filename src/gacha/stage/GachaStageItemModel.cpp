/*
 * Holds one drawn item's data and renders it as text. The item keeps its true level for good, and
 * an override is stored beside it, so the show can start from a lower level and still know where
 * to end. The text helpers cope with levels that have no name and with absent records, so ToString
 * works on a partly filled item.
 */
#include "src/gacha/stage/GachaStageItemModel.h"

#include <sstream>

#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/IdentifiedMasterData.h"
#include "src/masterdata/SkillMasterData.h"

namespace Orvik::GachaStage {

namespace {

// Level 3 gives "SSR", while 0, which has no enum entry, gives "0". An override that was never set
// prints that way too.
std::string LevelText(GachaStageItemLevel level) {
    if (EnumIsDefined<GachaStageItemLevel>(EnumToNumber(level))) return std::string(EnumName(level));
    return std::to_string(EnumToNumber(level));
}

template <class T>
std::string RecordText(const std::shared_ptr<const T>& record) {
    return record ? record->Id() : std::string("null");
}

}  // namespace

// Null ids are replaced by an empty array, which lets ToString and callers dereference CatalogIds
// without a check. The other pointers are stored as given and may be null.
GachaStageItemModel::GachaStageItemModel(Ids catalogIds, std::string itemId, MasterData::Rarity rarity, GachaStageItemLevel itemLevel,
                                         bool isNew, std::int32_t quantity, std::int32_t reduceStone,
                                         std::shared_ptr<const MasterData::IdentifiedMasterData> masterData, bool hasVariation,
                                         std::shared_ptr<const MasterData::IdentifiedMasterData> grantedVariationMasterData,
                                         Skins variationMasters, bool hasAdditionalSkill,
                                         std::shared_ptr<const MasterData::SkillMasterData> additionalSkillMasterData)
    : catalogIds_(catalogIds ? std::move(catalogIds) : std::make_shared<const std::vector<std::string>>()),
      itemId_(std::move(itemId)),
      rarity_(rarity),
      itemLevel_(itemLevel),
      isNew_(isNew),
      quantity_(quantity),
      reduceStone_(reduceStone),
      masterData_(std::move(masterData)),
      hasVariation_(hasVariation),
      grantedVariationMasterData_(std::move(grantedVariationMasterData)),
      variationMasters_(std::move(variationMasters)),
      hasAdditionalSkill_(hasAdditionalSkill),
      additionalSkillMasterData_(std::move(additionalSkillMasterData)) {}

// The flag, not the level value, marks the override as set. A later call replaces the earlier
// level, and itemLevel_ is left alone.
void GachaStageItemModel::OverrideItemLevel(GachaStageItemLevel itemLevel) {
    isOverrodeItemLevel_ = true;
    overrodeItemLevel_ = itemLevel;
}

std::string GachaStageItemModel::ToString() const {
    std::ostringstream out;
    out << "GachaStageItemModel { CatalogIds = [";
    for (std::size_t i = 0; i < catalogIds_->size(); ++i) out << (i ? ", " : "") << (*catalogIds_)[i];
    out << "], ItemId = " << itemId_ << ", Rarity = " << EnumName(rarity_) << ", ItemLevel = " << LevelText(itemLevel_)
        << ", IsNew = " << (isNew_ ? "True" : "False") << ", quantity = " << quantity_ << ", reduceStone = " << reduceStone_
        << ", MasterData = " << RecordText(masterData_) << ", HasVariation = " << (hasVariation_ ? "True" : "False")
        << ", grantedVariationMasterData = " << RecordText(grantedVariationMasterData_) << ", VariationMasters = ";
    // A missing list prints "null" and a list without entries prints "[]", so the two cases stay
    // distinct in the text.
    if (!variationMasters_) {
        out << "null";
    } else {
        out << "[";
        for (std::size_t i = 0; i < variationMasters_->size(); ++i) out << (i ? ", " : "") << RecordText((*variationMasters_)[i]);
        out << "]";
    }
    out << ", HasAdditionalSKill = " << (hasAdditionalSkill_ ? "True" : "False")
        << ", AdditionalSkillMasterData = " << RecordText(additionalSkillMasterData_)
        << ", OverrodeItemLevel = " << LevelText(overrodeItemLevel_)
        << ", IsOverrodeItemLevel = " << (isOverrodeItemLevel_ ? "True" : "False") << " }";
    return out.str();
}

}  // namespace Orvik::GachaStage
