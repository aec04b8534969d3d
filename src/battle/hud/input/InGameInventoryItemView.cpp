/*
 * Shows one item in a cell and turns the cell's button events into streams. SetItem stores the
 * item, then tests its concrete type to choose the icon and text, while OnSelect reads that same
 * stored item at click time, so one subscription stays right when the cell is given another item.
 * The authored references are tested before use, so a cell with parts missing still works with the
 * rest.
 */
#include "src/battle/hud/input/InGameInventoryItemView.h"

#include <string>

#include "platform/reactive/Operators.h"
#include "platform/ui/Graphic.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/DraggableButton.h"

namespace Orvik::Battle {

InGameInventoryItemView::InGameInventoryItemView(const InGameInventoryItemView& other)
    : Behaviour(other), itemText(other.itemText), button(other.button), icon(other.icon), selectIcon(other.selectIcon) {}

void InGameInventoryItemView::RemapReferences(const Platform::Core::CloneMap& map) {
    itemText = map.Map(itemText.get());
    button = map.Map(button.get());
    icon = map.Map(icon.get());
    selectIcon = map.Map(selectIcon.get());
}

Platform::Reactive::Observable<InGameInventoryItemView::ItemPtr> InGameInventoryItemView::OnSelect() {
    auto* b = button.get();
    if (!b) return Platform::Reactive::Observable<ItemPtr>::Never();
    // The stream can outlive the cell, so it holds a Ref and not a bare pointer. A destroyed cell,
    // like one with no item, yields null, which the filter below drops.
    Platform::Core::Ref<InGameInventoryItemView> self(this);
    return b->OnClickAsObservable()
        .Select([self](const Platform::Reactive::Unit&) {
            auto* view = self.get();
            return view ? view->item : ItemPtr{};
        })
        .Where([](const ItemPtr& value) { return value != nullptr; });
}

Platform::Reactive::Observable<Platform::Math::Vector2> InGameInventoryItemView::OnDrop() const {
    auto* b = button.get();
    return b ? b->OnDrop() : Platform::Reactive::Observable<Platform::Math::Vector2>::Never();
}

void InGameInventoryItemView::SetItem(ItemPtr value) {
    // A null item is stored too, so clicks stop yielding anything, but the icon and text stay as
    // they were.
    item = std::move(value);
    if (!item) return;
    auto showIcon = [this](const auto& master) {
        if (auto* sprite = icon.get(); sprite && master) sprite->Show(master->ItemIconAsset()).Forget();
    };
    if (auto* weapon = dynamic_cast<InGameWeaponItem*>(item.get())) {
        showIcon(weapon->MasterData());
        // A weapon that isn't consumable writes an empty text, which clears a number left from an
        // earlier item.
        SetText(weapon->Consumable() ? std::to_string(weapon->BulletCount()) : std::string());
    } else if (auto* kit = dynamic_cast<InGameMedicalKitItem*>(item.get())) {
        showIcon(kit->MasterData());
        SetText(std::to_string(kit->UseCount()));
    } else {
        SetText(item->DisplayName());
    }
}

void InGameInventoryItemView::Select(bool isSelect) {
    if (auto* mark = selectIcon.get()) mark->SetActive(isSelect);
}

void InGameInventoryItemView::SetColor(const Platform::Math::Color& color) {
    if (auto* b = button.get())
        if (auto* graphic = b->targetGraphic()) graphic->color = color;
}

void InGameInventoryItemView::SetText(std::string text) {
    if (auto* t = itemText.get()) t->SetText(std::move(text));
}

}  // namespace Orvik::Battle
