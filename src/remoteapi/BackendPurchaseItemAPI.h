/*
 * Declares the purchase call for store items. The caller names the catalog, store, item, price and
 * currency, and gets the raw script result back.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/async/Task.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik::RemoteAPI {

// Has no fields, so it caches nothing: each call starts its own script run, repeated purchases
// included.
class BackendPurchaseItemAPI {
public:
    // A store item bought with virtual currency; Result holds a GrantedItemsResponse.
    Platform::Async::Task<ExecuteAzureCloudScriptResult> PurchaseItem(APIContext apiContext, std::string catalogVersion,
                                                                      std::string storeId, std::string itemId,
                                                                      std::int32_t price,
                                                                      std::string virtualCurrency) const;
};

}  // namespace Orvik::RemoteAPI
