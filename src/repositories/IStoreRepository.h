/*
 * Abstract access to stores, catalogs and drop tables, so that callers need not know whether the
 * backend or fixed data answers. Each read is a task, and stores, catalogs and line-ups come as
 * shared pointers to const, so one object can serve several callers and none can change it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "src/remoteapi/BackendCatalogAPI.h"
#include "src/remoteapi/BackendStoreAPI.h"

namespace Orvik::Repository {

// Stores, catalogs and drop tables of the backend (or of fixed data).
class IStoreRepository {
public:
    using StoreItems = RemoteAPI::BackendStoreAPI::StoreItems;
    using Catalog = RemoteAPI::BackendCatalogAPI::Catalog;
    using DropTable = RemoteAPI::BackendCatalogAPI::DropTable;

    virtual ~IStoreRepository() = default;
    // Null: no such store.
    virtual Platform::Async::Task<std::shared_ptr<const StoreItems>> GetPrimaryStore(std::string storeId) = 0;
    // Unlike GetPrimaryStore, the caller picks the catalog version here.
    virtual Platform::Async::Task<std::shared_ptr<const StoreItems>> GetStore(std::string catalogVersion,
                                                                            std::string storeId) = 0;
    virtual Platform::Async::Task<std::vector<std::string>> GetActiveStoreIds() = 0;
    virtual Platform::Async::Task<std::shared_ptr<const Catalog>> GetCatalog(std::string catalogVersion) = 0;
    // Null: no line-up.
    virtual Platform::Async::Task<std::shared_ptr<const DropTable>> GetDropTableLineup(std::string itemId) = 0;
};

}  // namespace Orvik::Repository
