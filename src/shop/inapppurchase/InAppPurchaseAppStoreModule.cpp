/*
 * Takes a finished App Store purchase from its receipt to the backend's validation. The base class
 * starts the coroutine, which pulls the payload text out of the receipt JSON, sends it with the
 * player's session and gives the answer to HandleValidation. A receipt that fails a check ends at
 * ReportUnreadableReceipt, and no request is sent.
 */
#include "src/shop/inapppurchase/InAppPurchaseAppStoreModule.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/backend/BackendClientAPI.h"
#include "platform/core/EngineLocal.h"

namespace Orvik::InAppPurchase {

using Platform::Async::Task;

namespace {
constexpr std::size_t kMaxReceiptBytes = 64 * 1024;
}

StoreHandles& InAppPurchaseAppStoreModule::ClassHandles() const {
    static Platform::Core::EngineLocal<StoreHandles> handles;
    return handles.Get();
}

Task<> InAppPurchaseAppStoreModule::ProcessAppStorePurchase(Platform::Purchasing::PurchaseEventArgs purchase) {
    // The caller does not await this coroutine, so this reference keeps the module alive until
    // HandleValidation has run.
    auto self = shared_from_this();
    std::string payload;
    try {
        const auto& text = purchase.purchasedProduct->receipt;
        // Checked before parsing, so an oversized text costs no parse: 65536 bytes still pass,
        // 65537 do not.
        if (text.size() > kMaxReceiptBytes) throw std::invalid_argument("The receipt is too large");
        const auto receipt = nlohmann::json::parse(text);
        if (!receipt.is_object() || !receipt.contains("Store")) throw std::invalid_argument("The receipt names no store");
        const auto it = receipt.find("Payload");
        if (it == receipt.end() || !it->is_string()) throw std::invalid_argument("The receipt has no payload text");
        payload = it->get<std::string>();
    } catch (const std::exception& e) {
        ReportUnreadableReceipt(e);
        co_return;
    }
    Platform::Backend::ValidateIOSReceiptRequest request;
    request.AuthenticationContext = SessionContext();
    request.ReceiptData = std::move(payload);
    auto pending = Platform::Backend::BackendClientAPI::ValidateIOSReceipt(std::move(request));
    auto answer = co_await pending;
    HandleValidation(answer, purchase.purchasedProduct);
}

}  // namespace Orvik::InAppPurchase
