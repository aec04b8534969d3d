/*
 * Shows one portable item as a list entry and reports clicks and long presses on it. Awake links
 * the button to the two subjects, SetModel stores the item that they will send, and the remaining
 * methods change only the look or the button state. A click does not mark the entry by itself; the
 * owner does that through Select and UnSelect.
 */
#include "src/matchmaking/BattleMatchMakingItemElement.h"

#include "platform/reactive/Disposables.h"
#include "src/masterdata/AbstractPortableItemMasterData.h"
#include "src/masterdata/PortableWeaponMasterData.h"

namespace Orvik {

using Platform::Reactive::Unit;

// The item and the two subjects are left out on purpose of the list: a copy starts with no item
// and with subjects of its own, so subscribers of the copied entry do not hear the new one.
BattleMatchMakingItemElement::BattleMatchMakingItemElement(const BattleMatchMakingItemElement& other)
    : Behaviour(other),
      itemIcon(other.itemIcon),
      equippedText(other.equippedText),
      remainingText(other.remainingText),
      selectFrame(other.selectFrame),
      button(other.button) {}

void BattleMatchMakingItemElement::RemapReferences(const Platform::Core::CloneMap& map) {
    itemIcon = map.Map(itemIcon.get());
    equippedText = map.Map(equippedText.get());
    remainingText = map.Map(remainingText.get());
    selectFrame = map.Map(selectFrame.get());
    button = map.Map(button.get());
}

void BattleMatchMakingItemElement::Awake() {
    auto* b = button.get();
    if (!b) return;
    // The handlers hold a reference to check instead of a bare this, so a click that arrives after
    // the entry is gone does nothing.
    Platform::Core::Ref<BattleMatchMakingItemElement> self(this);
    auto selected = onSelect;
    Platform::Reactive::AddTo(b->OnClickAsObservable().Subscribe([self, selected](const Unit&) {
                                  // The item is read at the time of the click, so SetModel may run
                                  // after Awake, or run again, without a new subscription.
                                  if (auto* element = self.get()) selected.OnNext(element->portableItem);
                              }),
                              this);
    auto pressed = onLongPressed;
    Platform::Reactive::AddTo(b->OnLongPressedAsObservable().Subscribe([self, pressed](const Unit&) {
                                  if (auto* element = self.get()) pressed.OnNext(element->portableItem);
                              }),
                              this);
}

void BattleMatchMakingItemElement::SetModel(Item item) {
    portableItem = std::move(item);
    const auto* master = portableItem ? portableItem->MasterData().get() : nullptr;
    if (auto* icon = itemIcon.get(); icon && master) {
        // The list shows a weapon as it looks in battle.
        const auto* weapon = dynamic_cast<const MasterData::PortableWeaponMasterData*>(master);
        // Only weapon master data has an in-game icon; other items fail the cast and use their
        // ordinary one.
        const auto asset = weapon ? weapon->InGameIcon() : master->ItemIconAsset();
        if (asset.RuntimeKeyIsValid()) icon->Show(asset).Forget();
        else icon->Clear();
    }
    // No item gives an empty text, while an item with no uses left shows "0".
    if (auto* text = remainingText.get()) text->SetText(portableItem ? std::to_string(portableItem->RemainingUses()) : std::string());
}

void BattleMatchMakingItemElement::Select() {
    if (auto* frame = selectFrame.get()) frame->SetActive(true);
}

void BattleMatchMakingItemElement::UnSelect() {
    if (auto* frame = selectFrame.get()) frame->SetActive(false);
}

void BattleMatchMakingItemElement::SetText(const std::string& text) {
    if (auto* label = equippedText.get()) label->SetText(text);
}

void BattleMatchMakingItemElement::SetInteractable(bool flag) {
    if (auto* b = button.get()) b->SetInteractable(flag);
}

bool BattleMatchMakingItemElement::Interactable() const {
    auto* b = button.get();
    // An entry without a button counts as not interactable.
    return b && b->interactable();
}

}  // namespace Orvik
