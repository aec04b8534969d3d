#pragma once
#include "src/shop/inapppurchase/AbstractInAppPurchaseItem.h"

namespace Orvik::InAppPurchase {

// A currency pack: also its paid stones and, when it has any, its free ones.
class InAppPurchaseStoneItem : public AbstractInAppPurchaseItem {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> currencyAmountText;
    Platform::Core::Ref<Platform::Core::GameObject> freeCurrencyAmountRoot;
    Platform::Core::Ref<Platform::UI::Text> freeCurrencyAmountText;

    InAppPurchaseStoneItem() = default;
    InAppPurchaseStoneItem(const InAppPurchaseStoneItem& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetProduct(const StoreItemModel& product) override;
};

}  // namespace Orvik::InAppPurchase
