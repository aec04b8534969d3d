/*
 * Shows the held item's name, count and icon, and keeps the count current through a subscription
 * to the item. SetCurrentItem moves that single subscription to the new item, and OnDestroy ends
 * it.
 */
#include "src/battle/hud/input/InGameCurrentItemButtonView.h"

#include <string>

#include "platform/reactive/Operators.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::Battle {

void InGameCurrentItemButtonView::RemapReferences(const Platform::Core::CloneMap& map) {
    itemText = map.Map(itemText.get());
    amountText = map.Map(amountText.get());
    icon = map.Map(icon.get());
}

void InGameCurrentItemButtonView::SetCurrentItem(const std::shared_ptr<IInGameItem>& currentItem) {
    if (!currentItem) return;
    // The item is held weakly: the button must not keep a dropped item alive.
    std::weak_ptr<IInGameItem> weak = currentItem;
    // Replacing the content of the serial disposable ends the previous item's subscription, so an
    // item put away can no longer write its count here. The two streams are merged so that a local
    // change and a replicated one both refresh the text; the value they send is ignored and the
    // count is read from the item.
    disposable.SetDisposable(currentItem->OnUseCountChange().Merge(currentItem->OnUseCountReplicated()).Subscribe([this, weak](std::int32_t) {
        if (auto item = weak.lock()) SetAmount(std::to_string(item->UseCount()));
    }));
    if (auto* text = itemText.get()) text->SetText(currentItem->DisplayName());
    SetAmount(currentItem->Consumable() ? std::to_string(currentItem->UseCount()) : std::string());

    auto* sprite = icon.get();
    if (!sprite) return;
    if (auto* weapon = dynamic_cast<InGameWeaponItem*>(currentItem.get()); weapon && weapon->MasterData())
        sprite->Show(weapon->MasterData()->ItemIconAsset()).Forget();
    else if (auto* kit = dynamic_cast<InGameMedicalKitItem*>(currentItem.get()); kit && kit->MasterData())
        sprite->Show(kit->MasterData()->ItemIconAsset()).Forget();
}

void InGameCurrentItemButtonView::SetAmount(std::string text) {
    if (auto* t = amountText.get()) t->SetText(std::move(text));
}

// The subscription captures this button as a raw pointer, so it must end before the button is
// gone.
void InGameCurrentItemButtonView::OnDestroy() { disposable.Dispose(); }

}  // namespace Orvik::Battle
