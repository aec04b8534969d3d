#pragma once
#include "src/shop/inapppurchase/AbstractInAppPurchaseItem.h"

namespace Orvik::InAppPurchase {

// A login pack: name, price, period and stock, and a button to its information page.
class InAppPurchaseLoginPackItem : public AbstractInAppPurchaseItem {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Button> descriptionButton;

    InAppPurchaseLoginPackItem() = default;
    InAppPurchaseLoginPackItem(const InAppPurchaseLoginPackItem& other)
        : AbstractInAppPurchaseItem(other), descriptionButton(other.descriptionButton) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override {
        AbstractInAppPurchaseItem::RemapReferences(map);
        descriptionButton = map.Map(descriptionButton.get());
    }

    void SetProduct(const StoreItemModel& product) override { SetCommon(product); }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDescriptionButtonClicked() const;
};

}  // namespace Orvik::InAppPurchase
