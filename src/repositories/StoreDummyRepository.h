#pragma once
#include "src/repositories/IStoreRepository.h"

namespace Orvik::Repository {

// The store "Dummy_Store" without items for any store asked, three fixed store ids, an empty
// catalog and no drop tables.
class StoreDummyRepository : public IStoreRepository {
public:
    Platform::Async::Task<std::shared_ptr<const StoreItems>> GetPrimaryStore(std::string storeId) override;
    Platform::Async::Task<std::shared_ptr<const StoreItems>> GetStore(std::string catalogVersion,
                                                                    std::string storeId) override;
    Platform::Async::Task<std::vector<std::string>> GetActiveStoreIds() override;
    Platform::Async::Task<std::shared_ptr<const Catalog>> GetCatalog(std::string iapCatalogVersion) override;
    Platform::Async::Task<std::shared_ptr<const DropTable>> GetDropTableLineup(std::string itemId) override;
};

}  // namespace Orvik::Repository
