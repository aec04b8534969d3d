/*
 * Provides store listings from a cache and records purchases of stocked items. GetStoreItems calls
 * FetchStoreItems on a miss, which fills the map and returns no value, so the listing is then
 * taken from the map. Recording a purchase goes straight to a cloud script and leaves the cached
 * listings untouched.
 */
#include "src/remoteapi/BackendStoreAPI.h"

#include "platform/backend/BackendClientAPI.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<std::shared_ptr<const BackendStoreAPI::StoreItems>> BackendStoreAPI::GetStoreItems(
    APIContext context, std::string catalogVersion, std::string storeId) {
    if (!cachedStoreItems_.count(storeId)) {
        // The store id is copied because the lookup below still needs it.
        auto fetching = FetchStoreItems(std::move(context), std::move(catalogVersion), storeId);
        co_await fetching;
    }
    // Relies on the fetch having stored under this same id; at throws if it has not.
    co_return cachedStoreItems_.at(storeId);
}

// Does not look at the cache, so calling it directly refreshes a listing.
Platform::Async::Task<> BackendStoreAPI::FetchStoreItems(APIContext context, std::string catalogVersion,
                                                         std::string storeId) {
    auto pending = BackendAPI::Call<StoreItems>(
        context, [catalogVersion, storeId](const Platform::Backend::AuthenticationContext& auth) {
            Platform::Backend::GetStoreItemsRequest request;
            request.AuthenticationContext = auth;
            request.CatalogVersion = catalogVersion;
            request.StoreId = storeId;
            return Platform::Backend::BackendClientAPI::GetStoreItems(std::move(request));
        });
    auto result = co_await pending;
    // Replaces the pointer, not the listing behind it, so callers holding the earlier one keep it
    // intact.
    cachedStoreItems_[storeId] = std::make_shared<const StoreItems>(std::move(result.Result));
}

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendStoreAPI::RecordPurchaseOfStockedItem(
    APIContext context, std::string storeStockId) const {
    CloudFunctionArguments args;
    args.Text("StoreStockId", storeStockId);
    return BackendAPI::ExecuteAzureCloudScript(std::move(context), "RecordPurchaseOfStockedItem", args.Dump());
}

}  // namespace Orvik::RemoteAPI
