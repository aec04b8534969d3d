/*
 * Carries out one purchase from price lookup to granted items. The price is checked locally first,
 * then sent with the current session; only an "ok" answer clears the cached reads, announces the
 * currency change and is parsed into a response, in that order.
 */
#include "src/shop/purchase/PurchaseController.h"

#include <limits>
#include <stdexcept>

#include "src/data/Json.h"
#include "src/login/Authentication.h"
#include "src/models/StoreItemModel.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendPurchaseItemAPI.h"

namespace Orvik {

using Platform::Async::Task;

PurchaseController::PurchaseController(std::shared_ptr<RemoteAPI::BackendPurchaseItemAPI> purchaseItemAPI,
                                       std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController,
                                       std::shared_ptr<Platform::Reactive::Subject<Platform::Reactive::Unit>> onCurrencyChanged)
    : purchaseItemAPI_(std::move(purchaseItemAPI)),
      apiCacheController_(std::move(apiCacheController)),
      onCurrencyChanged_(std::move(onCurrencyChanged)) {}

Task<std::shared_ptr<SharedModels::GrantedItemsResponse>> PurchaseController::PurchaseShopItem(
    std::string catalogVersion, std::string storeId, std::shared_ptr<const StoreItemModel> itemModel, std::string virtualCurrency) {
    const auto& prices = itemModel->VirtualCurrencyPrices();
    auto price = prices.find(virtualCurrency);
    if (price == prices.end()) throw std::out_of_range("The item " + itemModel->ItemId() + " has no price in " + virtualCurrency);
    // Prices are unsigned but the request takes a signed 32-bit value, so 2147483648 would
    // otherwise be sent as a negative price.
    if (price->second > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::out_of_range("The price of " + itemModel->ItemId() + " is out of range");
    // Local copies keep the services alive across the wait, so the code after it does not depend
    // on this controller still existing.
    auto api = purchaseItemAPI_;
    auto cache = apiCacheController_;
    auto changed = onCurrencyChanged_;
    // With no authentication instance the request is built with a null session.
    auto* authentication = Authentication::Authentication::Instance();
    RemoteAPI::APIContext context(authentication ? authentication->CurrentSession() : nullptr);
    auto result = co_await api->PurchaseItem(std::move(context), std::move(catalogVersion), std::move(storeId), itemModel->ItemId(),
                                             static_cast<std::int32_t>(price->second), std::move(virtualCurrency));
    // A refusal leaves the cache alone and notifies no balance display.
    if (result.Status != "ok") {
        RemoteAPI::BackendAPI::HandleError(result);
        co_return nullptr;
    }
    // Cleared before the notice goes out, so a display that refreshes at once does not read the
    // balance from before the purchase.
    cache->Clear(RemoteAPI::ApiCacheClearType::Purchased);
    if (changed) changed->OnNext(Platform::Reactive::Unit{});
    // A purchase that granted nothing may answer no text.
    if (result.Result.empty()) co_return std::make_shared<SharedModels::GrantedItemsResponse>();
    // Parsing comes last: if the text is malformed, the cache has been cleared and the displays
    // told, since the purchase itself went through.
    co_return std::make_shared<SharedModels::GrantedItemsResponse>(Json::Parse<SharedModels::GrantedItemsResponse>(result.Result));
}

}  // namespace Orvik
