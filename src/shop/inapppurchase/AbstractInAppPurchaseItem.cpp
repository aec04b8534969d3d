/*
 * Common part of a shop product tile: SetCommon writes the name and price, then passes the sale
 * period and the stock to SetSchedule and SetStock, which show or hide their own sections. Derived
 * classes supply SetProduct. Clicks are exposed as a stream, and the image's opacity is set
 * separately from the product data.
 */
#include "src/shop/inapppurchase/AbstractInAppPurchaseItem.h"

#include "platform/core/TimeZone.h"
#include "platform/localization/StringFormatter.h"
#include "src/models/StoreItemModel.h"
#include "src/ui/DateTimeText.h"
#include "src/ui/DialogParts.h"

namespace Orvik::InAppPurchase {

using Platform::Localization::NamedArguments;
using Platform::Localization::StringFormatter;

// The current alpha is not copied, so a clone starts from 0 again.
AbstractInAppPurchaseItem::AbstractInAppPurchaseItem(const AbstractInAppPurchaseItem& other)
    : Behaviour(other),
      image(other.image),
      imageFadeTime(other.imageFadeTime),
      button(other.button),
      productNameText(other.productNameText),
      priceText(other.priceText),
      priceTextSource(other.priceTextSource),
      remainedTimeRoot(other.remainedTimeRoot),
      remainedTimeText(other.remainedTimeText),
      stockRoot(other.stockRoot),
      stockText(other.stockText),
      stockString(other.stockString) {}

// Only references are mapped; the fade time and the two format strings are plain values that the
// copy already holds.
void AbstractInAppPurchaseItem::RemapReferences(const Platform::Core::CloneMap& map) {
    image = map.Map(image.get());
    button = map.Map(button.get());
    productNameText = map.Map(productNameText.get());
    priceText = map.Map(priceText.get());
    remainedTimeRoot = map.Map(remainedTimeRoot.get());
    remainedTimeText = map.Map(remainedTimeText.get());
    stockRoot = map.Map(stockRoot.get());
    stockText = map.Map(stockText.get());
}

// The alpha starts at 0, so the image is transparent until something raises it.
void AbstractInAppPurchaseItem::Awake() { SetImageAlpha(currentAlpha); }

Platform::Reactive::Observable<Platform::Reactive::Unit> AbstractInAppPurchaseItem::OnClickAsObservable() const {
    return UI::DialogParts::Clicks(button);
}

void AbstractInAppPurchaseItem::SetImageAlpha(float alpha) {
    if (auto* graphic = image.get()) graphic->color.a = alpha;
}

void AbstractInAppPurchaseItem::SetSchedule(const std::optional<SharedModels::EventSchedule>& schedule) {
    auto* root = remainedTimeRoot.get();
    if (!root) return;
    if (!schedule) {
        root->SetActive(false);
        return;
    }
    // The root is visible only during the sale period, but the end time is written either way.
    root->SetActive(schedule->InSession(UtcNow()));
    if (auto* text = remainedTimeText.get()) {
        const auto end = schedule->EndAt;
        // The offset is taken for the end moment, not for now, so a daylight saving change in
        // between does not shift the time shown.
        text->SetDateTime({end, Platform::Core::TimeZone::LocalOffset(std::chrono::time_point_cast<std::chrono::system_clock::duration>(end))});
    }
}

void AbstractInAppPurchaseItem::SetStock(const std::optional<SharedModels::StoreItemStock>& stock) {
    auto* root = stockRoot.get();
    if (!root) return;
    // No stock limit hides the section; a limit with 0 left keeps it visible. With the default
    // format, a count of 3 reads 残り3個.
    root->SetActive(stock.has_value());
    if (auto* text = stockText.get())
        text->SetText(StringFormatter::Format(stockString, {NamedArguments{{"Count", stock ? stock->Count : 0}}}));
}

void AbstractInAppPurchaseItem::SetCommon(const StoreItemModel& product) {
    if (auto* name = productNameText.get()) name->SetText(product.DisplayName());
    // With the default format, a price of 480 reads ¥480.
    if (auto* price = priceText.get())
        price->SetText(StringFormatter::Format(priceTextSource, {NamedArguments{{"Price", static_cast<std::int64_t>(product.RealMoneyPrice())}}}));
    SetSchedule(product.Schedule());
    SetStock(product.Stock());
}

}  // namespace Orvik::InAppPurchase
