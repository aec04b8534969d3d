#pragma once
#include <string>

#include "platform/backend/BackendError.h"
#include "platform/purchasing/StoreInterfaces.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "src/shop/inapppurchase/PurchasedData.h"

namespace Orvik::InAppPurchase {

// Stands between the purchase service and the device store: the store's listener, which starts
// purchases, has the backend validate each receipt, confirms the purchase when its outcome is final
// and tells what happened on five streams.
class IInAppPurchaseModule : public Platform::Purchasing::IStoreListener {
public:
    // The store has reported a successful initialisation (kept for the run, across reboots).
    virtual bool Initialized() const = 0;
    virtual void Purchase(const std::string& itemId) = 0;
    // A purchase the backend validated; always after its OnProcessed.
    virtual Platform::Reactive::Observable<PurchasedData> OnPurchased() = 0;
    // The store's answer to a purchase has been dealt with, whatever it was.
    virtual Platform::Reactive::Observable<Platform::Reactive::Unit> OnProcessed() = 0;
    // The backend refused a receipt for another reason than the three final ones (or a receipt could
    // not be read); the purchase stays open in the store.
    virtual Platform::Reactive::Observable<Platform::Backend::BackendError> OnReceiptVerificationError() = 0;
    virtual Platform::Reactive::Observable<Platform::Purchasing::PurchaseFailureReason> OnPurchaseFailedError() = 0;
    virtual Platform::Reactive::Observable<std::string> OnProductNotFoundError() = 0;
};

}  // namespace Orvik::InAppPurchase
