/*
 * Fills one login bonus cell in two stages. SetReward first sets the day plates, today's
 * background and the received marks from plain day comparisons, then waits for the catalog model
 * and hands it to the icon. A click is passed on bare, so whoever subscribes has to remember which
 * reward the cell was given.
 */
#include "src/shop/loginbonus/LoginBonusRewardItem.h"

#include <stdexcept>

#include "src/models/CatalogItemModel.h"
#include "src/repositories/StoreModelFactory.h"
#include "src/ui/DialogParts.h"
#include "src/ui/RewardIcon.h"

namespace Orvik::Shop {

using Platform::Core::Ref;

// A copied cell's refs still name the source's objects until each is swapped through the map. A
// new Ref field needs its line here too.
void LoginBonusRewardItem::RemapReferences(const Platform::Core::CloneMap& map) {
    rewardIcon = map.Map(rewardIcon.get());
    normalDayRoot = map.Map(normalDayRoot.get());
    normalDayText = map.Map(normalDayText.get());
    lastDayRoot = map.Map(lastDayRoot.get());
    lastDayText = map.Map(lastDayText.get());
    todayBgRoot = map.Map(todayBgRoot.get());
    for (auto& mark : receivedObjects) mark = map.Map(mark.get());
    button = map.Map(button.get());
}

Platform::Async::Task<> LoginBonusRewardItem::SetReward(std::shared_ptr<Repository::IStoreRepository>,
                                                        std::shared_ptr<Repository::StoreModelFactory> storeModelFactory, std::int32_t today,
                                                        std::int32_t lastDay, SharedModels::LoginBonusReward reward) {
    // The cell may be destroyed while the model is being built, so the code after the wait tests
    // this ref before touching any member.
    Ref<LoginBonusRewardItem> self(this);
    if (auto* root = normalDayRoot.get()) root->SetActive(reward.Day != lastDay);
    if (auto* root = lastDayRoot.get()) root->SetActive(reward.Day == lastDay);
    if (auto* root = todayBgRoot.get()) root->SetActive(reward.Day == today);
    // With today 3, the cells for days 1 to 3 show the marks and day 4 does not; day 3 also has
    // today's background.
    for (auto& mark : receivedObjects)
        if (auto* object = mark.get()) object->SetActive(today >= reward.Day);
    if (auto* text = normalDayText.get()) text->SetText(std::to_string(reward.Day));
    if (auto* text = lastDayText.get()) text->SetText(std::to_string(reward.Day));
    // The icon of the reward's item in catalog "0.0.1"; an id the catalog lacks fails the cell.
    auto creating = storeModelFactory->CreateCatalogItemModel(reward.ItemId);
    auto model = co_await creating;
    if (!model) throw std::runtime_error("the reward item " + reward.ItemId + " could not be built");
    if (!self) co_return;
    if (auto* icon = rewardIcon.get()) {
        auto showing = icon->SetCatalogItemModel(model);
        co_await showing;
    }
}

Platform::Reactive::Observable<Platform::Reactive::Unit> LoginBonusRewardItem::OnClicked() const { return UI::DialogParts::Clicks(button); }

}  // namespace Orvik::Shop
