/*
 * Forwards content and amount to the inner reward icon and switches the marks on and off. Each
 * part is checked before use, so an icon built without some of them still works with the rest.
 */
#include "src/shop/battlepass/BattlePassRewardListItemIcon.h"

#include "src/ui/DialogParts.h"
#include "src/ui/RewardIcon.h"

namespace Orvik {

// Besides the references the clone takes over the premium and lock flags, so they agree with the
// marks it copies.
BattlePassRewardListItemIcon::BattlePassRewardListItemIcon(const BattlePassRewardListItemIcon& other)
    : Behaviour(other),
      lockIcon(other.lockIcon),
      achieved(other.achieved),
      receive(other.receive),
      button(other.button),
      rewardIcon(other.rewardIcon),
      isPremium_(other.isPremium_),
      locked_(other.locked_) {}

void BattlePassRewardListItemIcon::RemapReferences(const Platform::Core::CloneMap& map) {
    lockIcon = map.Map(lockIcon.get());
    achieved = map.Map(achieved.get());
    receive = map.Map(receive.get());
    button = map.Map(button.get());
    rewardIcon = map.Map(rewardIcon.get());
}

Platform::Reactive::Observable<Platform::Reactive::Unit> BattlePassRewardListItemIcon::OnClick() const {
    // Decided at the call: a button assigned later is not picked up by an observable already
    // handed out.
    if (!button) return Platform::Reactive::Observable<Platform::Reactive::Unit>::Never();
    return UI::DialogParts::Clicks(button);
}

Platform::Async::Task<> BattlePassRewardListItemIcon::SetCatalogItemId(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                                                       std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory,
                                                                       std::string rewardId) {
    auto* icon = rewardIcon.get();
    // A completed task lets callers await the result in the same way with or without an inner
    // icon.
    if (!icon) return Platform::Async::CompletedTask();
    return icon->SetCatalogItemId(std::move(storeRepository), std::move(storeModelFactory), std::move(rewardId));
}

void BattlePassRewardListItemIcon::SetAmount(std::int32_t amount) {
    if (auto* icon = rewardIcon.get()) icon->SetAmount(amount);
}

void BattlePassRewardListItemIcon::SetLocked(bool value) {
    // Kept even when there is no lock icon, because the row's UpdateState asks Locked() before it
    // shows a premium reward as receivable.
    locked_ = value;
    if (auto* go = lockIcon.get()) go->SetActive(value);
}

void BattlePassRewardListItemIcon::SetReceived(bool value) {
    if (auto* go = achieved.get()) go->SetActive(value);
}

void BattlePassRewardListItemIcon::SetAchieved(bool value) {
    if (auto* go = receive.get()) go->SetActive(value);
}

}  // namespace Orvik
