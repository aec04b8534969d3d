#pragma once
#include <memory>

#include "src/remoteapi/BackendInventoryAPI.h"
#include "src/remoteapi/BackendTitleDataAPI.h"
#include "src/repositories/IStoreRepository.h"

namespace Orvik::Repository {

// The backend's stores (the primary one under catalog "0.0.1"), catalogs and drop tables, and the
// store ids of title data "StoreIds".
class StoreRepository : public IStoreRepository {
public:
    static constexpr const char* PrimaryCatalogVersion = "0.0.1";

    StoreRepository(std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI,
                    std::shared_ptr<RemoteAPI::BackendCatalogAPI> catalogAPI,
                    std::shared_ptr<RemoteAPI::BackendStoreAPI> storeAPI,
                    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI);

    const std::shared_ptr<RemoteAPI::BackendInventoryAPI>& InventoryAPI() const { return inventoryAPI_; }
    const std::shared_ptr<RemoteAPI::BackendCatalogAPI>& CatalogAPI() const { return catalogAPI_; }
    const std::shared_ptr<RemoteAPI::BackendStoreAPI>& StoreAPI() const { return storeAPI_; }
    const std::shared_ptr<RemoteAPI::BackendTitleDataAPI>& TitleDataAPI() const { return titleDataAPI_; }

    Platform::Async::Task<std::shared_ptr<const StoreItems>> GetPrimaryStore(std::string storeId) override;
    // A store the backend does not hold (1221) answers null and logs the backend's message; any other
    // backend failure is reported to the error handlers once and answers null too.
    Platform::Async::Task<std::shared_ptr<const StoreItems>> GetStore(std::string catalogVersion,
                                                                    std::string storeId) override;
    Platform::Async::Task<std::vector<std::string>> GetActiveStoreIds() override;
    Platform::Async::Task<std::shared_ptr<const Catalog>> GetCatalog(std::string catalogVersion) override;
    Platform::Async::Task<std::shared_ptr<const DropTable>> GetDropTableLineup(std::string itemId) override;

private:
    std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI_;
    std::shared_ptr<RemoteAPI::BackendCatalogAPI> catalogAPI_;
    std::shared_ptr<RemoteAPI::BackendStoreAPI> storeAPI_;
    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI_;
};

}  // namespace Orvik::Repository
