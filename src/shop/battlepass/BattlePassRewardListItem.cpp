/*
 * Fills one level's row with reward icons and keeps their marks current. Both public add methods
 * lead to AddReward, which clones the icon template into the right column, sets its marks, waits
 * for its content and only then connects its taps and records it in icons_. UpdateState later
 * walks icons_ to refresh the marks, and taps leave through onClickItem.
 */
#include "src/shop/battlepass/BattlePassRewardListItem.h"

#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "src/shop/battlepass/BattlePassRewardListItemIcon.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;

// Copies the authored references only. Level, icons and subscribers stay behind, so a row cloned
// from a template starts empty.
BattlePassRewardListItem::BattlePassRewardListItem(const BattlePassRewardListItem& other)
    : Behaviour(other),
      rewardIconTemplate(other.rewardIconTemplate),
      levelText(other.levelText),
      normalRewardContentRoot(other.normalRewardContentRoot),
      premiumRewardsContentRoot(other.premiumRewardsContentRoot) {}

// Points the copied references at the clone's own nodes; otherwise it would add its icons to the
// source's columns.
void BattlePassRewardListItem::RemapReferences(const Platform::Core::CloneMap& map) {
    rewardIconTemplate = map.Map(rewardIconTemplate.get());
    levelText = map.Map(levelText.get());
    normalRewardContentRoot = map.Map(normalRewardContentRoot.get());
    premiumRewardsContentRoot = map.Map(premiumRewardsContentRoot.get());
}

void BattlePassRewardListItem::Awake() {
    // The template is only a pattern for cloning, so it is hidden; AddReward switches each clone
    // on again.
    if (auto* icon = rewardIconTemplate.get()) icon->gameObject()->SetActive(false);
}

void BattlePassRewardListItem::SetLevel(std::int32_t value) {
    // Stored even without a text, since taps report it.
    level_ = value;
    if (auto* text = levelText.get()) text->SetText(std::to_string(value));
}

Task<> BattlePassRewardListItem::AddNormalReward(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                                 std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory, std::string battlePassId,
                                                 std::string rewardId, bool locked, bool achieved, bool received) {
    return AddReward(std::move(storeRepository), std::move(storeModelFactory), false, std::move(battlePassId), std::move(rewardId), locked,
                     achieved, received);
}

Task<> BattlePassRewardListItem::AddPremiumReward(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                                  std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory, std::string battlePassId,
                                                  std::string rewardId, bool locked, bool achieved, bool received) {
    return AddReward(std::move(storeRepository), std::move(storeModelFactory), true, std::move(battlePassId), std::move(rewardId), locked,
                     achieved, received);
}

Task<> BattlePassRewardListItem::AddReward(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                           std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory, bool isPremium,
                                           std::string battlePassId, std::string rewardId, bool locked, bool achieved, bool received) {
    Ref<BattlePassRewardListItem> self(this);
    auto* templ = rewardIconTemplate.get();
    auto* parent = (isPremium ? premiumRewardsContentRoot : normalRewardContentRoot).get();
    // Without a template or the chosen column the reward is skipped and the task simply completes.
    if (!templ || !parent) co_return;
    auto* icon = Platform::Core::Instantiate(templ, parent);
    icon->gameObject()->SetActive(true);
    // The marks are set before the wait, so the icon shows its state while its content still
    // loads.
    icon->SetLocked(locked);
    icon->SetIsPremium(isPremium);
    // The receivable mark gives way to the received one: achieved and received together show only
    // the latter.
    icon->SetAchieved(achieved && !received);
    icon->SetReceived(received);
    Ref<BattlePassRewardListItemIcon> watched(icon);
    // rewardId is copied here, not moved, because the tap handler below still needs it.
    co_await icon->SetCatalogItemId(std::move(storeRepository), std::move(storeModelFactory), rewardId);
    // Row or icon may have been destroyed during the wait, and both are used below.
    if (!self || !watched) co_return;
    Platform::Reactive::AddTo(watched->OnClick().Subscribe([self, battlePassId, rewardId](const Platform::Reactive::Unit&) {
                                  // level_ is read at the tap, so a SetLevel call made after the
                                  // rewards were added still reaches the published click.
                                  if (auto* row = self.get()) row->onClickItem.OnNext({battlePassId, rewardId, row->level_});
                              }),
                              this);
    // Recorded only after loading, so when several loads overlap, icons_ follows the order they
    // finish in, not the order of the calls.
    icons_.push_back(watched);
}

// The two received flags each serve their own column, while achieved serves both. With achieved
// true and neither received, normal icons show as receivable, but a premium icon does so only if
// it is not locked.
void BattlePassRewardListItem::UpdateState(bool received, bool premiumReceived, bool achieved) {
    for (const auto& ref : icons_) {
        auto* icon = ref.get();
        if (!icon) continue;
        if (icon->IsPremium()) {
            icon->SetReceived(premiumReceived);
            icon->SetAchieved(achieved && !premiumReceived && !icon->Locked());
        } else {
            icon->SetReceived(received);
            icon->SetAchieved(achieved && !received);
        }
    }
}

}  // namespace Orvik
