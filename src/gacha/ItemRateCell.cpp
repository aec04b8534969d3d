/*
 * Fills one row's texts and points a copied row at its own widgets. Each setter skips an unset
 * reference, so a row without a rarity text simply shows none.
 */
#include "src/gacha/ItemRateCell.h"

#include "src/data/Enum.h"

namespace Orvik {

void ItemRateCell::RemapReferences(const Platform::Core::CloneMap& map) {
    nameText = map.Map(nameText.get());
    rateText = map.Map(rateText.get());
    rarityText = map.Map(rarityText.get());
}

void ItemRateCell::SetData(const std::string& itemName, const std::string& rate) {
    if (auto* t = nameText.get()) t->SetText(itemName);
    if (auto* t = rateText.get()) t->SetText(rate);
}

void ItemRateCell::SetRarity(MasterData::Rarity rarity) {
    if (auto* t = rarityText.get()) t->SetText(std::string(EnumName(rarity)));
}

}  // namespace Orvik
