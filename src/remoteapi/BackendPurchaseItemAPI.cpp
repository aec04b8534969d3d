/*
 * Packs a store purchase into named arguments and starts the cloud script for it. The task is
 * returned unawaited, so success or failure is for the caller to read from the result.
 */
#include "src/remoteapi/BackendPurchaseItemAPI.h"

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendPurchaseItemAPI::PurchaseItem(
    APIContext apiContext, std::string catalogVersion, std::string storeId, std::string itemId, std::int32_t price,
    std::string virtualCurrency) const {
    CloudFunctionArguments args;
    // The price goes as a number, the other four values as text.
    args.Text("CatalogVersion", catalogVersion)
        .Text("StoreId", storeId)
        .Text("ItemId", itemId)
        .Int("Price", price)
        .Text("VirtualCurrency", virtualCurrency);
    return BackendAPI::ExecuteAzureCloudScript(std::move(apiContext), "PurchaseItem", args.Dump());
}

}  // namespace Orvik::RemoteAPI
