#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "src/gacha/ItemRateCell.h"
#include "src/masterdata/Rarity.h"

namespace Orvik {

// A titled block of prize rows (the line-up and drop table dialogs). A row whose template the block
// lacks is left out.
class GachaItemCell : public Platform::Core::Behaviour {
public:
    static constexpr const char* TitleSuffix = "提供割合";

    // Authored; either template may be absent.
    Platform::Core::Ref<ItemRateCell> itemRateCellWithRarityTemplate;
    Platform::Core::Ref<ItemRateCell> itemRateCellTemplate;
    Platform::Core::Ref<Platform::Core::Transform> itemRootParent;
    Platform::Core::Ref<Platform::UI::Text> titleNameText;

    GachaItemCell() = default;
    GachaItemCell(const GachaItemCell& other)
        : Behaviour(other),
          itemRateCellWithRarityTemplate(other.itemRateCellWithRarityTemplate),
          itemRateCellTemplate(other.itemRateCellTemplate),
          itemRootParent(other.itemRootParent),
          titleNameText(other.titleNameText) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetTitleName(const std::string& name);
    void AddItemRateCellWithRarity(const std::string& displayName, const std::string& rate, MasterData::Rarity rarity);
    void AddItemRateCell(const std::string& displayName, const std::string& rate);

    // The rows made, in order.
    std::vector<ItemRateCell*> Rows() const;

protected:
    void Awake() override;

private:
    ItemRateCell* AddRow(ItemRateCell* original);

    std::vector<Platform::Core::Ref<ItemRateCell>> rows;
};

}  // namespace Orvik
