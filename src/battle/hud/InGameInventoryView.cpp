/*
 * Stores the new selection before announcing it, so a handler that reads SelectedItemId already
 * sees the changed state, also after a deselection.
 */
#include "src/battle/hud/InGameInventoryView.h"

namespace Orvik::Battle {

void InGameInventoryView::Attach(InGameInventory* inventory, CharacterBehaviour* owner) {
    inventory_ = inventory;
    owner_ = owner;
}

void InGameInventoryView::Select(const std::string& itemId) {
    selected_ = itemId;
    onSelect_.OnNext(itemId);
}

void InGameInventoryView::Deselect() {
    selected_.clear();
    onDeselect_.OnNext(Unit{});
}

}  // namespace Orvik::Battle
