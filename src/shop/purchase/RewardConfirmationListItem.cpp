/*
 * Fills one reward row, either from a catalog item or from a currency code. SetCatalogItem loads
 * the catalog and builds the item's model before writing the name, then fills the icon, and
 * finally sets the amount and crystal parts. SetCurrency needs no lookup and writes the name at
 * once. A row can be destroyed during a wait, so SetCatalogItem goes through a Ref checked after
 * the waits that precede its use of the row.
 */
#include "src/shop/purchase/RewardConfirmationListItem.h"

#include <stdexcept>

#include "src/models/CatalogItemModel.h"
#include "src/models/VirtualCurrencyType.h"
#include "src/ui/RewardIcon.h"
#include "src/ui/WidgetRepositories.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;

namespace {
constexpr const char* DefaultCatalogVersion = "0.0.1";
}  // namespace

// Needed for cloning the template row: the references are copied first, then RemapReferences
// points them at the clone's own children.
RewardConfirmationListItem::RewardConfirmationListItem(const RewardConfirmationListItem& other)
    : Behaviour(other),
      itemName(other.itemName),
      rewardIcon(other.rewardIcon),
      rewardIconAnimation(other.rewardIconAnimation),
      redeemCrystalImage(other.redeemCrystalImage),
      redeemCrystalAnimation(other.redeemCrystalAnimation),
      redeemCrystalAmountText(other.redeemCrystalAmountText) {}

void RewardConfirmationListItem::RemapReferences(const Platform::Core::CloneMap& map) {
    itemName = map.Map(itemName.get());
    rewardIcon = map.Map(rewardIcon.get());
    rewardIconAnimation = map.Map(rewardIconAnimation.get());
    redeemCrystalImage = map.Map(redeemCrystalImage.get());
    redeemCrystalAnimation = map.Map(redeemCrystalAnimation.get());
    redeemCrystalAmountText = map.Map(redeemCrystalAmountText.get());
}

Task<> RewardConfirmationListItem::SetCatalogItem(std::shared_ptr<UI::IStoreCatalogReader> repository,
                                                  std::shared_ptr<UI::ICatalogItemModelFactory> factory, std::string itemId,
                                                  std::int32_t amount, bool isRedeem) {
    Ref<RewardConfirmationListItem> self(this);
    auto catalog = co_await repository->GetCatalog(DefaultCatalogVersion);
    // Without a catalog, `found` is only a blank iterator that gives both branches one type. The
    // check below tests `catalog` first, so the blank is never compared.
    auto found = catalog ? catalog->find(itemId) : decltype(catalog->end()){};
    if (!catalog || found == catalog->end()) throw std::out_of_range("The catalog has no item " + itemId);
    auto model = co_await factory->CreateCatalogItemModel(found->second);
    // Both throws come before any text is written, so a failed lookup leaves the row's name as it
    // was.
    if (!model) throw std::runtime_error("The item " + itemId + " could not be built");
    if (!self) co_return;
    if (auto* name = self->itemName.get()) name->SetText(model->DisplayName());
    if (auto* icon = self->rewardIcon.get()) co_await icon->SetCatalogItemId(repository, factory, itemId);
    // Filling the icon is a further wait, so the row is checked again before the amount and
    // crystal are touched.
    if (!self) co_return;
    if (isRedeem) {
        if (auto* tween = self->rewardIconAnimation.get()) tween->DORestart();
        if (auto* image = self->redeemCrystalImage.get()) image->gameObject()->SetActive(true);
        // An amount of 3 writes "3" on the crystal; an amount of 1 leaves the label as it was,
        // which is empty in the template. The reward icon's own amount is not set for a redeemed
        // item.
        if (amount > 1)
            if (auto* text = self->redeemCrystalAmountText.get()) text->SetText(std::to_string(amount));
        if (auto* tween = self->redeemCrystalAnimation.get()) tween->DORestart();
    } else {
        if (amount > 1)
            if (auto* icon = self->rewardIcon.get()) icon->SetAmount(amount);
        if (auto* image = self->redeemCrystalImage.get()) image->gameObject()->SetActive(false);
    }
}

// Unlike a catalog row, an amount of 1 is written too, so the name ends in " × 1". The name is set
// before the code is moved into the icon's call, and the returned task is the icon's.
Task<> RewardConfirmationListItem::SetCurrency(std::string currencyType, std::int32_t amount) {
    if (auto* name = itemName.get()) name->SetText(VirtualCurrencyType(currencyType).DisplayName() + " × " + std::to_string(amount));
    if (auto* icon = rewardIcon.get()) return icon->SetCurrency(std::move(currencyType), amount);
    return {};
}

}  // namespace Orvik
