#pragma once
#include "src/shop/inapppurchase/InAppPurchaseModuleBase.h"

namespace Orvik::InAppPurchase {

// A module that asks no backend: every delivered purchase counts as validated at once. For tools
// and tests; not bound in this build.
class DummyPurchaseModule final : public InAppPurchaseModuleBase {
public:
    void Purchase(const std::string& itemId) override;
    Platform::Purchasing::PurchaseProcessingResult ProcessPurchase(const Platform::Purchasing::PurchaseEventArgs& purchase) override;
    void OnPurchaseFailed(const std::shared_ptr<Platform::Purchasing::Product>& product,
                          Platform::Purchasing::PurchaseFailureReason reason) override;

protected:
    StoreHandles& ClassHandles() const override;
    const char* InitializedLog() const override { return "DummyPurchaseModule Initialized"; }
    Platform::Async::Task<> ProcessStorePurchase(Platform::Purchasing::PurchaseEventArgs) override { co_return; }
};

}  // namespace Orvik::InAppPurchase
