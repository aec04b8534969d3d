/*
 * Serves the catalog by passing GetAll straight to the catalog API's default catalog.
 */
#pragma once
#include <memory>

#include "src/repositories/ICatalogRepository.h"

namespace Orvik::Repository {

class CatalogRepository : public ICatalogRepository {
public:
    explicit CatalogRepository(std::shared_ptr<RemoteAPI::BackendCatalogAPI> catalogAPI)
        : catalogAPI_(std::move(catalogAPI)) {}

    const std::shared_ptr<RemoteAPI::BackendCatalogAPI>& CatalogAPI() const { return catalogAPI_; }
    // The API's task is returned as it is; this class adds no caching, conversion or error
    // handling of its own.
    Platform::Async::Task<std::shared_ptr<const Catalog>> GetAll() override { return catalogAPI_->GetDefaultCatalog(); }

private:
    std::shared_ptr<RemoteAPI::BackendCatalogAPI> catalogAPI_;
};

}  // namespace Orvik::Repository
