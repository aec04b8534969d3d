/*
 * Shows the item of one slot on a button, or a mark when there is none. SetModel is a coroutine
 * that changes the look only after the icon has loaded, so the previous look stays on during the
 * load. The other methods just pass through to the button.
 */
#include "src/matchmaking/BattleMatchMakingItemSelectionButton.h"

#include "src/masterdata/AbstractPortableItemMasterData.h"
#include "src/ui/DialogParts.h"

namespace Orvik {

using Platform::Async::Task;

BattleMatchMakingItemSelectionButton::BattleMatchMakingItemSelectionButton(const BattleMatchMakingItemSelectionButton& other)
    : Behaviour(other), itemImage(other.itemImage), emptyIcon(other.emptyIcon), button(other.button) {}

void BattleMatchMakingItemSelectionButton::RemapReferences(const Platform::Core::CloneMap& map) {
    itemImage = map.Map(itemImage.get());
    emptyIcon = map.Map(emptyIcon.get());
    button = map.Map(button.get());
}

namespace {
// Both the sprite and its image may be missing, so both are checked.
void EnableImage(const Platform::Core::Ref<UI::AsyncSprite>& sprite, bool enabled) {
    if (auto* s = sprite.get(); s && s->Image()) s->Image()->SetEnabled(enabled);
}
}  // namespace

// The item is taken by value, which keeps it alive in the coroutine while the load is awaited.
Task<> BattleMatchMakingItemSelectionButton::SetModel(std::shared_ptr<const PortableItemModel> item) {
    const auto* master = item ? item->MasterData().get() : nullptr;
    if (!master) {
        if (auto* mark = emptyIcon.get()) mark->SetActive(true);
        EnableImage(itemImage, false);
        co_return;
    }
    // Taken before the await, because the button may be destroyed while the icon loads.
    Platform::Core::Ref<BattleMatchMakingItemSelectionButton> self(this);
    const auto asset = master->ItemIconAsset();
    if (auto* sprite = itemImage.get()) {
        auto load = sprite->Show(asset);
        co_await load;
    }
    // From here on members are reached only through live; if the button is gone, the coroutine
    // ends without touching them.
    auto* live = self.get();
    if (!live) co_return;
    if (auto* mark = live->emptyIcon.get()) mark->SetActive(false);
    EnableImage(live->itemImage, true);
}

void BattleMatchMakingItemSelectionButton::SetInteractable(bool flag) {
    if (auto* b = button.get()) b->SetInteractable(flag);
}

bool BattleMatchMakingItemSelectionButton::Interactable() const {
    auto* b = button.get();
    return b && b->interactable();
}

Platform::Reactive::Observable<Platform::Reactive::Unit> BattleMatchMakingItemSelectionButton::OnClick() const {
    // Clicks works on the base button type, so a reference of that type is built from the derived
    // one.
    return UI::DialogParts::Clicks(Platform::Core::Ref<Platform::UI::Button>(button.get()));
}

}  // namespace Orvik
