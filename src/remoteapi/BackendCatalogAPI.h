#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/CatalogModels.h"
#include "src/remoteapi/APIContext.h"

namespace Orvik::RemoteAPI {

// Catalogs by version and drop-table line-ups, each read once and kept. Catalog reads run as the
// process's login and are never reported to the error handlers: they fail with the SDK's report.
class BackendCatalogAPI {
public:
    using Catalog = std::map<std::string, Platform::Backend::CatalogItem>;  // by item id
    using DropTable = std::vector<Platform::Backend::ResultTableNode>;

    Platform::Async::Task<std::shared_ptr<const Catalog>> GetCatalog(std::string catalogVersion);
    // The title's default catalog; the same entry as GetCatalog("").
    Platform::Async::Task<std::shared_ptr<const Catalog>> GetDefaultCatalog();
    Platform::Async::Task<> FetchCatalog(std::string catalogVersion);
    void ClearCatalogCache() { cachedCatalogs_.clear(); }

    // "GetDropTableLineup"; the answer's Status is not looked at.
    Platform::Async::Task<std::shared_ptr<const DropTable>> GetDropTableLineup(APIContext context,
                                                                               std::string dropTableId);

private:
    std::map<std::string, std::shared_ptr<const Catalog>> cachedCatalogs_;
    std::map<std::string, std::shared_ptr<const DropTable>> cachedDropTables_;
};

}  // namespace Orvik::RemoteAPI
