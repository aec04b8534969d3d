/*
 * Drives one guarantee mark: Awake hides both icons and the "or" object, and the SetRarity
 * overloads then switch on just the parts they need, so Awake has to run first.
 */
#include "src/gacha/LimitObject.h"

#include <string>

namespace Orvik {

namespace {

void Show(Icon::RarityIcon* icon, MasterData::Rarity rarity) {
    if (!icon) return;
    icon->gameObject()->SetActive(true);
    // Forget lets the icon finish on its own, as the setters are not coroutines.
    icon->SetRarity(rarity).Forget();
}

}  // namespace

void LimitObject::RemapReferences(const Platform::Core::CloneMap& map) {
    limitText = map.Map(limitText.get());
    leftRarity = map.Map(leftRarity.get());
    rightRarity = map.Map(rightRarity.get());
    orObject = map.Map(orObject.get());
}

void LimitObject::Awake() {
    for (auto* icon : {leftRarity.get(), rightRarity.get()})
        if (icon) icon->gameObject()->SetActive(false);
    if (auto* o = orObject.get()) o->SetActive(false);
}

void LimitObject::SetLimit(int limit) {
    if (auto* text = limitText.get()) text->SetText(std::to_string(limit));
}

// Touches the left icon alone and relies on Awake having hidden the right one and orObject.
void LimitObject::SetRarity(MasterData::Rarity rarity) { Show(leftRarity.get(), rarity); }

void LimitObject::SetRarity(MasterData::Rarity left, MasterData::Rarity right) {
    Show(leftRarity.get(), left);
    if (auto* o = orObject.get()) o->SetActive(true);
    Show(rightRarity.get(), right);
}

}  // namespace Orvik
