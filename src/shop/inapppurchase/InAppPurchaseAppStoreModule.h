#pragma once
#include "src/shop/inapppurchase/InAppPurchaseModuleBase.h"

namespace Orvik::InAppPurchase {

// The App Store module: the receipt's "Payload" text goes to the backend as it is. Not bound in
// this build (the store stand-in is Google Play's), kept for the device that has it.
class InAppPurchaseAppStoreModule final : public InAppPurchaseModuleBase {
public:
    Platform::Async::Task<> ProcessAppStorePurchase(Platform::Purchasing::PurchaseEventArgs purchase);

protected:
    StoreHandles& ClassHandles() const override;
    Platform::Async::Task<> ProcessStorePurchase(Platform::Purchasing::PurchaseEventArgs purchase) override {
        return ProcessAppStorePurchase(std::move(purchase));
    }
};

}  // namespace Orvik::InAppPurchase
