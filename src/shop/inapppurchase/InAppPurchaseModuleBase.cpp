/*
 * Carries a purchase from the player's request to its close, leaving the reading of the receipt to
 * the derived modules. Purchase asks the store to start, and the store calls back ProcessPurchase
 * or OnPurchaseFailed. ProcessPurchase starts the derived coroutine, which can end in
 * HandleValidation or ReportUnreadableReceipt. The purchase stays pending in the store until
 * Confirm is called. Failures fire onProcessed before their error stream, so a waiting screen is
 * released before the error arrives.
 */
#include "src/shop/inapppurchase/InAppPurchaseModuleBase.h"

#include <stdexcept>

#include "platform/core/Debug.h"
#include "src/app/App.h"
#include "src/login/Authentication.h"
#include "src/login/session/BackendSession.h"

namespace Orvik::InAppPurchase {

using Platform::Backend::BackendErrorCode;
using Platform::Core::Debug;
using Platform::Purchasing::PurchaseProcessingResult;
using Platform::Reactive::Unit;

bool InAppPurchaseModuleBase::Initialized() const {
    // Either handle is enough to count as initialised, whereas Purchase needs the controller
    // itself.
    const auto& handles = ClassHandles();
    return handles.controller || handles.extensions;
}

void InAppPurchaseModuleBase::OnInitialized(std::shared_ptr<Platform::Purchasing::IStoreController> controller,
                                            std::shared_ptr<Platform::Purchasing::IExtensionProvider> extensions) {
    Debug::Log(InitializedLog());
    ClassHandles() = {std::move(controller), std::move(extensions)};
}

void InAppPurchaseModuleBase::OnInitializeFailed(Platform::Purchasing::InitializationFailureReason) {
    Debug::LogWarning("InAppPurchaseModule Initialize Failed");
}

void InAppPurchaseModuleBase::Purchase(const std::string& itemId) {
    Debug::Log("Purchase " + itemId);
    try {
        const auto& controller = ClassHandles().controller;
        if (!controller) throw std::logic_error("the store is not initialised");
        auto product = controller->products().WithID(itemId);
        if (!product) throw std::invalid_argument("the store has no product " + itemId);
        Debug::Log(product->definition.id);
        controller->InitiatePurchase(itemId);
    } catch (...) {
        // Whatever went wrong, be it no controller, an unknown product or a throw from
        // InitiatePurchase, is published as product not found; the rethrow lets the caller see the
        // real cause.
        onProcessed.OnNext(Unit{});
        onProductNotFoundError.OnNext(itemId);
        throw;
    }
}

PurchaseProcessingResult InAppPurchaseModuleBase::ProcessPurchase(const Platform::Purchasing::PurchaseEventArgs& purchase) {
    try {
        Debug::Log("InAppPurchaseModule.ProcessPurchase");
        const auto& product = purchase.purchasedProduct;
        Debug::Log("product: " + (product ? product->definition.id : std::string()));
        if (product) {
            Debug::Log("id: " + product->definition.id);
            Debug::Log("type: " + std::to_string(static_cast<int>(product->definition.type)));
            Debug::Log("storeSpecificId: " + product->definition.storeSpecificId);
            Debug::Log("transactionID: " + product->transactionID);
            Debug::Log("localizedPrice: " + std::to_string(product->metadata.localizedPrice));
            // Not awaited, since the store needs its return value at once; the outcome arrives
            // later through the streams.
            ProcessStorePurchase(purchase).Forget();
        }
    } catch (const std::exception& e) {
        Debug::LogWarning(e.what());
    }
    // Pending is returned even after a caught exception, because a purchase reported as complete
    // would be closed before the backend had validated it.
    return PurchaseProcessingResult::Pending;
}

void InAppPurchaseModuleBase::OnPurchaseFailed(const std::shared_ptr<Platform::Purchasing::Product>&,
                                               Platform::Purchasing::PurchaseFailureReason reason) {
    Debug::Log("InAppPurchaseModule.OnPurchaseFailed " + std::string(Platform::Purchasing::ToString(reason)));
    onProcessed.OnNext(Unit{});
    onPurchaseFailedError.OnNext(reason);
}

void InAppPurchaseModuleBase::Confirm(const std::shared_ptr<Platform::Purchasing::Product>& product) {
    // Without a controller nothing is confirmed, and the purchase stays open in the store.
    if (const auto& controller = ClassHandles().controller) controller->ConfirmPendingPurchase(product);
}

void InAppPurchaseModuleBase::HandleValidation(const Platform::Backend::BackendResult<Platform::Backend::EmptyResponse>& answer,
                                               const std::shared_ptr<Platform::Purchasing::Product>& product) {
    if (answer.Error) {
        onProcessed.OnNext(Unit{});
        const auto code = answer.Error->Error;
        // For these three codes onProcessed is the only signal: the purchase is closed and no
        // error is published. Any other code keeps it open, so the receipt can be validated again.
        if (code == BackendErrorCode::InvalidReceipt || code == BackendErrorCode::ReceiptAlreadyUsed ||
            code == BackendErrorCode::ReceiptCancelled) {
            Confirm(product);
        } else {
            onReceiptVerificationError.OnNext(*answer.Error);
        }
        return;
    }
    Confirm(product);
    onProcessed.OnNext(Unit{});
    // Without an application object only the notice is skipped; onPurchased still fires, last of
    // all, after the confirmation and onProcessed.
    if (auto* app = app_ ? app_ : static_cast<IApp*>(App::Instance())) app->NotifyInformation("購入完了", product->metadata.localizedTitle + "\nの購入が完了しました").Forget();
    onPurchased.OnNext({product->definition.id, product->transactionID});
}

void InAppPurchaseModuleBase::ReportUnreadableReceipt(const std::exception& error) {
    Debug::LogError(std::string("Unreadable store receipt: ") + error.what());
    Platform::Backend::BackendError report;
    report.Operation = "ReadReceipt";
    report.ErrorMessage = error.what();
    onProcessed.OnNext(Unit{});
    onReceiptVerificationError.OnNext(report);
}

std::optional<Platform::Backend::AuthenticationContext> InAppPurchaseModuleBase::SessionContext() {
    auto* authentication = Authentication::Authentication::Instance();
    auto session = authentication ? authentication->CurrentSession() : nullptr;
    // The request's context is then left unset, whether the authentication object or just its
    // session is missing.
    if (!session) return std::nullopt;
    return session->AuthenticationContext();
}

}  // namespace Orvik::InAppPurchase
