/*
 * Drives store purchases without asking a backend: Purchase checks the product and starts it, and
 * the store's callbacks turn the outcome into stream events.
 */
#include "src/shop/inapppurchase/DummyPurchaseModule.h"

#include <stdexcept>

#include "platform/core/EngineLocal.h"

namespace Orvik::InAppPurchase {

using Platform::Purchasing::PurchaseProcessingResult;
using Platform::Reactive::Unit;

// The function-local static makes all instances of this class share one set of store handles.
StoreHandles& DummyPurchaseModule::ClassHandles() const {
    static Platform::Core::EngineLocal<StoreHandles> handles;
    return handles.Get();
}

void DummyPurchaseModule::Purchase(const std::string& itemId) {
    try {
        const auto& controller = ClassHandles().controller;
        if (!controller) throw std::logic_error("the store is not initialised");
        if (!controller->products().WithID(itemId)) throw std::invalid_argument("the store has no product " + itemId);
        controller->InitiatePurchase(itemId);
    } catch (...) {
        // Every failure is reported on this stream, a store not yet initialised included, and then
        // rethrown to the caller.
        onProductNotFoundError.OnNext(itemId);
        throw;
    }
}

PurchaseProcessingResult DummyPurchaseModule::ProcessPurchase(const Platform::Purchasing::PurchaseEventArgs& purchase) {
    // Sent first, so that OnProcessed precedes OnPurchased, as the interface promises.
    onProcessed.OnNext(Unit{});
    if (const auto& product = purchase.purchasedProduct) onPurchased.OnNext({product->definition.id, product->transactionID});
    // Complete tells the store that the purchase is finished and needs no later confirmation.
    return PurchaseProcessingResult::Complete;
}

void DummyPurchaseModule::OnPurchaseFailed(const std::shared_ptr<Platform::Purchasing::Product>&,
                                           Platform::Purchasing::PurchaseFailureReason reason) {
    onProcessed.OnNext(Unit{});
    onPurchaseFailedError.OnNext(reason);
}

}  // namespace Orvik::InAppPurchase
