#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/CatalogModels.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik::RemoteAPI {

// Stores by id, each read once and kept whatever catalog version later calls name.
class BackendStoreAPI {
public:
    using StoreItems = Platform::Backend::GetStoreItemsResult;

    Platform::Async::Task<std::shared_ptr<const StoreItems>> GetStoreItems(APIContext context, std::string catalogVersion,
                                                                           std::string storeId);
    // Reads the store again; the later of two overlapping reads is the one kept.
    Platform::Async::Task<> FetchStoreItems(APIContext context, std::string catalogVersion, std::string storeId);
    // "RecordPurchaseOfStockedItem"; the result as it came.
    Platform::Async::Task<ExecuteAzureCloudScriptResult> RecordPurchaseOfStockedItem(APIContext context,
                                                                                     std::string storeStockId) const;

private:
    std::map<std::string, std::shared_ptr<const StoreItems>> cachedStoreItems_;
};

}  // namespace Orvik::RemoteAPI
