#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/masterdata/Rarity.h"

namespace Orvik {

// One prize row of a line-up block: its name, rate and, on rows with rarity, the rarity's name.
class ItemRateCell : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> nameText;
    Platform::Core::Ref<Platform::UI::Text> rateText;
    Platform::Core::Ref<Platform::UI::Text> rarityText;

    ItemRateCell() = default;
    ItemRateCell(const ItemRateCell& other) : Behaviour(other), nameText(other.nameText), rateText(other.rateText), rarityText(other.rarityText) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetData(const std::string& itemName, const std::string& rate);
    void SetRarity(MasterData::Rarity rarity);
};

}  // namespace Orvik
