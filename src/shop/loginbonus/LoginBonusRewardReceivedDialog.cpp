/*
 * Looks up the granted item, shows its name and icon, and decides whether it counts as new.
 * SetReward does this in one pass with two waits before the first widget is touched. Closing has a
 * single path: a tap or the back action clicks the close button, Awake's subscription starts
 * HideAndDestroy, and the `closing` flag then keeps Show from fading the dialog back in.
 */
#include "src/shop/loginbonus/LoginBonusRewardReceivedDialog.h"

#include <algorithm>
#include <stdexcept>

#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/models/CatalogItemModel.h"
#include "src/repositories/IStoreRepository.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/RewardIcon.h"

namespace Orvik::Shop {

using Platform::Async::Task;
using Platform::Core::Ref;

// Each Ref field must be listed both here and in the copy constructor, which is written out by
// hand; one missing there would be empty in a clone.
void LoginBonusRewardReceivedDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    itemNameText = map.Map(itemNameText.get());
    rewardIcon = map.Map(rewardIcon.get());
    closeButton = map.Map(closeButton.get());
    newIconRoot = map.Map(newIconRoot.get());
}

void LoginBonusRewardReceivedDialog::Awake() {
    // The handler holds a ref instead of `this`, so a click that arrives after the dialog is
    // destroyed does nothing.
    Ref<LoginBonusRewardReceivedDialog> self(this);
    // The first click closes; later ones find the dialog already going.
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(closeButton).Take(1).Subscribe([self](const Platform::Reactive::Unit&) {
                                  if (auto* dialog = self.get()) dialog->HideAndDestroy().Forget();
                              }),
                              this);
}

Task<> LoginBonusRewardReceivedDialog::SetReward(std::shared_ptr<Repository::IStoreRepository> storeRepository,
                                                 std::shared_ptr<Repository::StoreModelFactory> storeModelFactory,
                                                 std::vector<Platform::Backend::ItemInstance> inventory, SharedModels::LoginBonusReward reward) {
    Ref<LoginBonusRewardReceivedDialog> self(this);
    auto reading = storeRepository->GetCatalog("0.0.1");
    auto catalog = co_await reading;
    if (!catalog) throw std::out_of_range("no catalog 0.0.1");
    auto found = catalog->find(reward.ItemId);
    // Lookup failures are thrown before the check that the dialog still exists, so the awaiting
    // caller hears of them even when the dialog has gone.
    if (found == catalog->end()) throw std::out_of_range("The catalog has no item " + reward.ItemId);
    auto creating = storeModelFactory->CreateCatalogItemModel(found->second);
    auto model = co_await creating;
    if (!model) throw std::runtime_error("the reward item " + reward.ItemId + " could not be built");
    if (!self) co_return;
    if (auto* text = itemNameText.get()) text->SetText(model->DisplayName());
    // Other kinds of item never get the new mark, whatever the inventory holds.
    const bool collectible = model->IsCharacterItem() || model->IsSkinItem() || model->IsProfileFrameItem() || model->IsProfileIconItem();
    // Both the class and the id must match: an icon held under another class is still new.
    const bool held = std::any_of(inventory.begin(), inventory.end(), [&](const Platform::Backend::ItemInstance& instance) {
        return instance.ItemClass == model->ItemClass().Class() && instance.ItemId == model->ItemId();
    });
    // A skin missing from the inventory turns the mark on and one already there turns it off. This
    // relies on the inventory being read before the grant, or the reward would find itself and
    // never look new.
    if (auto* mark = newIconRoot.get()) mark->SetActive(collectible && !held);
    if (auto* icon = rewardIcon.get()) {
        auto showing = icon->SetCatalogItemModel(model);
        co_await showing;
    }
}

Task<> LoginBonusRewardReceivedDialog::Show() {
    // The stack shows its roots again on every re-sort; a closing dialog stays closing.
    if (closing) return Platform::Async::CompletedTask();
    return UI::DialogParts::Fade(fader, true);
}

Task<> LoginBonusRewardReceivedDialog::Hide() { return UI::DialogParts::Fade(fader, false); }

Task<> LoginBonusRewardReceivedDialog::HideAndDestroy() {
    // Set before the fade begins, so a Show that comes during the fade returns at once.
    closing = true;
    return UI::DialogParts::FadeOutAndDestroy(fader, Ref<Platform::Core::GameObject>(gameObject()));
}

// Goes through the button so that back and tap share the one-click limit set up in Awake. The task
// is complete at once and does not wait for the fade, and the flag passed in is left as it was.
Task<> LoginBonusRewardReceivedDialog::OnBack(bool&) {
    UI::DialogParts::RaiseClick(closeButton);
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::Shop
