#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/data/GrantedItemsResponse.h"

namespace Orvik {
class StoreItemModel;
namespace RemoteAPI {
class ApiCacheController;
class BackendPurchaseItemAPI;
}  // namespace RemoteAPI
}  // namespace Orvik

namespace Orvik {

// Buys one store item with a virtual currency. Its callers check the balance and ask the player
// first; after a purchase the stale reads go and every balance display is told to refresh.
class PurchaseController {
public:
    PurchaseController(std::shared_ptr<RemoteAPI::BackendPurchaseItemAPI> purchaseItemAPI,
                       std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController,
                       std::shared_ptr<Platform::Reactive::Subject<Platform::Reactive::Unit>> onCurrencyChanged);

    const std::shared_ptr<RemoteAPI::BackendPurchaseItemAPI>& PurchaseItemAPI() const { return purchaseItemAPI_; }
    const std::shared_ptr<RemoteAPI::ApiCacheController>& ApiCacheController() const { return apiCacheController_; }
    const std::shared_ptr<Platform::Reactive::Subject<Platform::Reactive::Unit>>& OnCurrencyChanged() const { return onCurrencyChanged_; }

    // Null when the backend refused (the refusal went to the error handlers). An item without a
    // price in that currency fails with std::out_of_range before anything is sent.
    Platform::Async::Task<std::shared_ptr<SharedModels::GrantedItemsResponse>> PurchaseShopItem(
        std::string catalogVersion, std::string storeId, std::shared_ptr<const StoreItemModel> itemModel, std::string virtualCurrency);

private:
    std::shared_ptr<RemoteAPI::BackendPurchaseItemAPI> purchaseItemAPI_;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController_;
    std::shared_ptr<Platform::Reactive::Subject<Platform::Reactive::Unit>> onCurrencyChanged_;
};

}  // namespace Orvik
