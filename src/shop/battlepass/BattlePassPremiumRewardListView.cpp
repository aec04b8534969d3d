/*
 * Fills the premium pass dialog and rebuilds it in place when SetBattlePass is called again. A
 * fill removes the old icons, sets the promoted reward, builds the premium rows' items, groups
 * them and clones one icon per group. Because the view can be destroyed or the token cancelled
 * during an await, both are checked before the fill goes on. The price comes separately through
 * SetPrice.
 */
#include "src/shop/battlepass/BattlePassPremiumRewardListView.h"

#include <vector>

#include "platform/async/WhenAll.h"
#include "src/data/DateTime.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/shop/battlepass/BattlePassPromotionView.h"
#include "src/shop/battlepass/BattlePassRewardGroups.h"
#include "src/shop/battlepass/BattlePassRewardListItemIcon.h"
#include "src/ui/CurrencyIcon.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;

// itemMap is left out on purpose: its icons belong to the other view, and sharing them would let
// this view's next fill destroy them.
BattlePassPremiumRewardListView::BattlePassPremiumRewardListView(const BattlePassPremiumRewardListView& other)
    : Behaviour(other),
      fader(other.fader),
      closeButton(other.closeButton),
      purchaseButton(other.purchaseButton),
      promotionView(other.promotionView),
      rewardListContentRoot(other.rewardListContentRoot),
      rewardItemTemplate(other.rewardItemTemplate),
      priceIcon(other.priceIcon),
      priceText(other.priceText),
      characterShot(other.characterShot) {}

// The copy constructor leaves the references pointing at the original's objects; this swaps each
// for what the clone map gives in its place.
void BattlePassPremiumRewardListView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    closeButton = map.Map(closeButton.get());
    purchaseButton = map.Map(purchaseButton.get());
    promotionView = map.Map(promotionView.get());
    rewardListContentRoot = map.Map(rewardListContentRoot.get());
    rewardItemTemplate = map.Map(rewardItemTemplate.get());
    priceIcon = map.Map(priceIcon.get());
    priceText = map.Map(priceText.get());
    characterShot = map.Map(characterShot.get());
}

// The template is only a pattern for cloning, so it is hidden; SetBattlePass activates the clones
// one by one.
void BattlePassPremiumRewardListView::Awake() {
    if (auto* icon = rewardItemTemplate.get()) icon->gameObject()->SetActive(false);
}

Platform::Reactive::Observable<Platform::Reactive::Unit> BattlePassPremiumRewardListView::OnClose() const {
    return UI::DialogParts::Clicks(closeButton);
}

Platform::Reactive::Observable<Platform::Reactive::Unit> BattlePassPremiumRewardListView::OnPurchase() const {
    return UI::DialogParts::Clicks(purchaseButton);
}

Task<> BattlePassPremiumRewardListView::Show() { return UI::DialogParts::Fade(fader, true); }
Task<> BattlePassPremiumRewardListView::Hide() { return UI::DialogParts::Fade(fader, false); }

Task<> BattlePassPremiumRewardListView::SetBattlePass(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                                      std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory,
                                                      std::shared_ptr<Repository::StoreModelFactory> catalogItems,
                                                      BattlePassModel battlePassModel, SharedModels::BattlePassRewardTable rewardTable,
                                                      Ref<PhotoBooth::PhotoBoothPresenter> characterBooth,
                                                      Platform::Async::CancellationToken token) {
    Ref<BattlePassPremiumRewardListView> self(this);
    // Icons from an earlier fill go first, otherwise a rebuild after a purchase would list the
    // rewards twice. An icon may already be gone, hence the test.
    for (auto& [id, icon] : itemMap)
        if (auto* live = icon.get()) Platform::Core::Object::Destroy(live->gameObject());
    itemMap.clear();
    if (auto* promotion = promotionView.get())
        co_await promotion->Set(storeRepository, storeModelFactory, rewardTable.GetPromoted(battlePassModel.Id()), characterBooth, token);
    if (!self || token.IsCancellationRequested()) co_return;

    // The item builds are gathered across all levels and awaited together. For a pass with 3
    // premium rows and 5 others, 3 tasks are collected.
    std::vector<Task<std::shared_ptr<const CatalogItemModel>>> building;
    for (const auto& pass : rewardTable.RewardMap()) {
        if (pass.BattlePassId != battlePassModel.Id()) continue;
        for (const auto& group : pass.Levels)
            for (const auto& row : group.Rows)
                if (row.Premium) building.push_back(catalogItems->CreateCatalogItemModel(row.RewardId));
    }
    auto items = co_await Platform::Async::WhenAll(building);
    if (!self || token.IsCancellationRequested()) co_return;
    auto groups = BattlePassRewardGroups::Make(BattlePassRewardGroups::Expand(items), BattlePassRewardGroups::CurrencyRule::AnyCurrency);

    // Outside the pass's session the button stays visible but cannot be pressed. This is set
    // before the icons load, so it does not wait for them.
    if (auto* button = purchaseButton.get()) button->SetInteractable(battlePassModel.InSession(UtcNow()));
    for (const auto& [item, amount] : groups) {
        auto* templ = rewardItemTemplate.get();
        auto* parent = rewardListContentRoot.get();
        // Leaving the loop rather than the function still lets the premium check at the end hide
        // the button.
        if (!templ || !parent) break;
        auto* icon = Platform::Core::Instantiate(templ, parent);
        icon->gameObject()->SetActive(true);
        Ref<BattlePassRewardListItemIcon> watched(icon);
        // The icon is recorded before its load is awaited, so that a later fill can find and
        // destroy it even while it is loading.
        itemMap[item->ItemId()] = watched;
        co_await icon->SetCatalogItemId(storeRepository, storeModelFactory, item->ItemId());
        if (!self || token.IsCancellationRequested()) co_return;
        // The icon may have been destroyed during its load although the view still lives, so it is
        // reached through the Ref and not the raw pointer.
        if (auto* live = watched.get()) live->SetAmount(amount);
    }
    // An owned premium pass leaves nothing to buy, so the button is hidden altogether. After a
    // purchase, the rebuild with the reloaded pass ends up here.
    if (battlePassModel.Premium())
        if (auto* button = purchaseButton.get()) button->gameObject()->SetActive(false);
}

Task<> BattlePassPremiumRewardListView::SetPrice(std::string currencyType, std::uint32_t price) {
    // The number appears at once, ahead of the currency icon's load. It is written without
    // separators: 1200 becomes "1200".
    if (auto* text = priceText.get()) text->SetText(std::to_string(price));
    if (auto* icon = priceIcon.get()) co_await icon->SetCurrency(std::move(currencyType));
}

}  // namespace Orvik
