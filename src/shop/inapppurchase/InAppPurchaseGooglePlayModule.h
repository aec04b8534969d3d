#pragma once
#include "src/shop/inapppurchase/InAppPurchaseModuleBase.h"

namespace Orvik::InAppPurchase {

// The Google Play module: a paid receipt goes to the backend, a cancelled or refunded one is closed
// at once, a pending one waits in the store for its approval.
class InAppPurchaseGooglePlayModule final : public InAppPurchaseModuleBase {
public:
    Platform::Async::Task<> ProcessGooglePlayPurchase(Platform::Purchasing::PurchaseEventArgs purchase);

protected:
    StoreHandles& ClassHandles() const override;
    Platform::Async::Task<> ProcessStorePurchase(Platform::Purchasing::PurchaseEventArgs purchase) override {
        return ProcessGooglePlayPurchase(std::move(purchase));
    }
};

}  // namespace Orvik::InAppPurchase
