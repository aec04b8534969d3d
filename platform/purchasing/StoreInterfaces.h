#pragma once
#include <memory>
#include <string>

#include "platform/purchasing/ProductCollection.h"
#include "platform/purchasing/PurchasingTypes.h"

namespace Platform::Purchasing {

// What the store hands its listener once it is ready: purchases start here.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual ProductCollection& products() = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Closes a purchase its listener answered Pending; until then the store delivers it again at
    // every initialisation.
    virtual void ConfirmPendingPurchase(const std::shared_ptr<Product>& product) = 0;
};

// Store-specific extensions; the stand-in offers none beyond being there.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

// The listener of one initialisation. Called on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
    virtual void OnPurchaseFailed(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) = 0;
};

}  // namespace Platform::Purchasing
