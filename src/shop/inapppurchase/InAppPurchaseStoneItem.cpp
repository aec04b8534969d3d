/*
 * Fills a shop cell for a currency pack: the base class's common parts, then the paid and free
 * amounts read from the product's currencies. The free part is hidden when there is nothing to
 * show in it.
 */
#include "src/shop/inapppurchase/InAppPurchaseStoneItem.h"

#include "src/models/StoreItemModel.h"

namespace Orvik::InAppPurchase {

InAppPurchaseStoneItem::InAppPurchaseStoneItem(const InAppPurchaseStoneItem& other)
    : AbstractInAppPurchaseItem(other),
      currencyAmountText(other.currencyAmountText),
      freeCurrencyAmountRoot(other.freeCurrencyAmountRoot),
      freeCurrencyAmountText(other.freeCurrencyAmountText) {}

// After a clone the copied references still point at the source's widgets; the map swaps them for
// the clone's own.
void InAppPurchaseStoneItem::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractInAppPurchaseItem::RemapReferences(map);
    currencyAmountText = map.Map(currencyAmountText.get());
    freeCurrencyAmountRoot = map.Map(freeCurrencyAmountRoot.get());
    freeCurrencyAmountText = map.Map(freeCurrencyAmountText.get());
}

void InAppPurchaseStoneItem::SetProduct(const StoreItemModel& product) {
    SetCommon(product);
    std::uint32_t paid = 0, free = 0;
    bool paidFound = false, freeFound = false;
    if (const auto& currencies = product.Currencies()) {
        // The first entry of each name wins. With PS 100 and FS 20 the cell shows 100 and 20; with
        // PS 100 alone, free stays 0 and its root is switched off. A product without currencies
        // shows 0 paid.
        for (const auto& [type, amount] : *currencies) {
            if (!paidFound && type.Name() == "PS") paid = amount, paidFound = true;
            if (!freeFound && type.Name() == "FS") free = amount, freeFound = true;
        }
    }
    if (auto* text = currencyAmountText.get()) text->SetText(std::to_string(paid));
    if (auto* root = freeCurrencyAmountRoot.get()) {
        root->SetActive(free != 0);
        if (auto* text = freeCurrencyAmountText.get()) text->SetText(std::to_string(free));
    }
}

}  // namespace Orvik::InAppPurchase
