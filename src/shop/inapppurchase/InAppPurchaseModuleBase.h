#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/AuthenticationContext.h"
#include "platform/backend/BackendResult.h"
#include "platform/reactive/Subjects.h"
#include "src/shop/inapppurchase/IInAppPurchaseModule.h"

namespace Orvik {
class IApp;
}

namespace Orvik::InAppPurchase {

// The store's two objects handed over at initialisation, kept per class for the run (per engine, so
// that two clients in one process never share them).
struct StoreHandles {
    std::shared_ptr<Platform::Purchasing::IStoreController> controller;
    std::shared_ptr<Platform::Purchasing::IExtensionProvider> extensions;
};

// What the store modules share: the five streams, purchase start and failure, and what a receipt
// validation's answer leads to. A module lives for the run; its validations hold it while they wait.
class InAppPurchaseModuleBase : public IInAppPurchaseModule, public std::enable_shared_from_this<InAppPurchaseModuleBase> {
public:
    bool Initialized() const override;
    void Purchase(const std::string& itemId) override;

    Platform::Reactive::Observable<PurchasedData> OnPurchased() override { return onPurchased; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnProcessed() override { return onProcessed; }
    Platform::Reactive::Observable<Platform::Backend::BackendError> OnReceiptVerificationError() override {
        return onReceiptVerificationError;
    }
    Platform::Reactive::Observable<Platform::Purchasing::PurchaseFailureReason> OnPurchaseFailedError() override {
        return onPurchaseFailedError;
    }
    Platform::Reactive::Observable<std::string> OnProductNotFoundError() override { return onProductNotFoundError; }
    // Where the completion notice goes; none: the application object.
    void SetApp(IApp* app) { app_ = app; }

    void OnInitializeFailed(Platform::Purchasing::InitializationFailureReason reason) override;
    Platform::Purchasing::PurchaseProcessingResult ProcessPurchase(const Platform::Purchasing::PurchaseEventArgs& purchase) override;
    void OnPurchaseFailed(const std::shared_ptr<Platform::Purchasing::Product>& product,
                          Platform::Purchasing::PurchaseFailureReason reason) override;
    void OnInitialized(std::shared_ptr<Platform::Purchasing::IStoreController> controller,
                       std::shared_ptr<Platform::Purchasing::IExtensionProvider> extensions) override;

protected:
    // This class's handles.
    virtual StoreHandles& ClassHandles() const = 0;
    virtual const char* InitializedLog() const { return "InAppPurchaseModule Initialized"; }
    // Reads the receipt and has the backend validate it; started, not awaited.
    virtual Platform::Async::Task<> ProcessStorePurchase(Platform::Purchasing::PurchaseEventArgs purchase) = 0;

    void Confirm(const std::shared_ptr<Platform::Purchasing::Product>& product);
    // The backend's answer: a final refusal (1021 to 1023) closes the purchase, another stays open
    // with the error published, success closes it, tells the player and publishes the purchase.
    void HandleValidation(const Platform::Backend::BackendResult<Platform::Backend::EmptyResponse>& answer,
                          const std::shared_ptr<Platform::Purchasing::Product>& product);
    // A receipt that cannot be read: the waiting purchase ends and the reader's message is shown;
    // the purchase stays open, so a store that sends a readable one later is still heard.
    void ReportUnreadableReceipt(const std::exception& error);
    // The validation's authentication: the current session's, else the process's last login.
    static std::optional<Platform::Backend::AuthenticationContext> SessionContext();

    IApp* app_ = nullptr;
    Platform::Reactive::Subject<PurchasedData> onPurchased;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onProcessed;
    Platform::Reactive::Subject<Platform::Backend::BackendError> onReceiptVerificationError;
    Platform::Reactive::Subject<Platform::Purchasing::PurchaseFailureReason> onPurchaseFailedError;
    Platform::Reactive::Subject<std::string> onProductNotFoundError;
};

}  // namespace Orvik::InAppPurchase
