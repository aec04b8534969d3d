/*
 * Declares a repository that offers a single read of the whole list and no way to write or filter
 * it, so callers look up the stock they want themselves.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/StoreItemStockStatus.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

namespace Orvik::Repository {

// The player's purchase counts of stock-limited store items (read-only "StoreItemStockStatus").
class StoreItemStockStatusRepository {
public:
    explicit StoreItemStockStatusRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)) {}

    Platform::Async::Task<std::vector<SharedModels::StoreItemStockStatus>> GetAll(RemoteAPI::APIContext context);

private:
    // Shared ownership keeps the API object alive for as long as this repository exists.
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
};

}  // namespace Orvik::Repository
