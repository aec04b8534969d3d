/*
 * Fills one rate row with texts or a rarity, skipping a part whose reference is empty.
 */
#include "src/gacha/TypeRateCell.h"

#include "platform/core/GameObject.h"

namespace Orvik {

void TypeRateCell::RemapReferences(const Platform::Core::CloneMap& map) {
    nameText = map.Map(nameText.get());
    rateText = map.Map(rateText.get());
    rarityIcon = map.Map(rarityIcon.get());
}

void TypeRateCell::SetData(const std::string& displayName, const std::string& rate) {
    if (auto* t = nameText.get()) t->SetText(displayName);
    if (auto* t = rateText.get()) t->SetText(rate);
}

void TypeRateCell::SetRarity(MasterData::Rarity rarity) {
    // The icon stands where the name does, so the name is switched off first; SetData does not
    // switch it back on.
    if (auto* t = nameText.get()) t->gameObject()->SetActive(false);
    if (auto* icon = rarityIcon.get()) {
        icon->gameObject()->SetActive(true);
        icon->SetRarity(rarity).Forget();
    }
}

}  // namespace Orvik
