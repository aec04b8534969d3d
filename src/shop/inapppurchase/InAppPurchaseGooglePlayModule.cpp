/*
 * Sorts a Google Play purchase by the state in its receipt and has the backend validate only the
 * purchased ones. The parser gives payload and state together; Purchased leads on to the request
 * and HandleValidation, while the other three states end here. Those three still fire onProcessed,
 * so whoever waits on the purchase is released.
 */
#include "src/shop/inapppurchase/InAppPurchaseGooglePlayModule.h"

#include "platform/backend/BackendClientAPI.h"
#include "platform/core/EngineLocal.h"
#include "src/shop/inapppurchase/OrvikGooglePlayReceiptParser.h"

namespace Orvik::InAppPurchase {

using Platform::Async::Task;
using Platform::Reactive::Unit;

StoreHandles& InAppPurchaseGooglePlayModule::ClassHandles() const {
    static Platform::Core::EngineLocal<StoreHandles> handles;
    return handles.Get();
}

Task<> InAppPurchaseGooglePlayModule::ProcessGooglePlayPurchase(Platform::Purchasing::PurchaseEventArgs purchase) {
    auto self = shared_from_this();
    OrvikGooglePlayReceiptParser::Status status;
    try {
        status = OrvikGooglePlayReceiptParser::GetReceiptStatus(purchase);
    } catch (const std::exception& e) {
        ReportUnreadableReceipt(e);
        co_return;
    }
    const auto& [payload, state] = status;
    switch (state) {
        case OrvikGooglePlayReceiptResult::Cancelled:
        case OrvikGooglePlayReceiptResult::Refunded:
            onProcessed.OnNext(Unit{});
            Confirm(purchase.purchasedProduct);
            co_return;
        // No Confirm here: ProcessPurchase has already answered Pending to the store, so the
        // purchase stays open there until its approval is settled.
        case OrvikGooglePlayReceiptResult::Pending: onProcessed.OnNext(Unit{}); co_return;
        case OrvikGooglePlayReceiptResult::Purchased: break;
    }
    Platform::Backend::ValidateGooglePlayPurchaseRequest request;
    request.AuthenticationContext = SessionContext();
    request.ReceiptJson = payload.json;
    request.Signature = payload.signature;
    auto pending = Platform::Backend::BackendClientAPI::ValidateGooglePlayPurchase(std::move(request));
    auto answer = co_await pending;
    HandleValidation(answer, purchase.purchasedProduct);
}

}  // namespace Orvik::InAppPurchase
