#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/remoteapi/BackendCatalogAPI.h"

namespace Orvik::Repository {

class ICatalogRepository {
public:
    using Catalog = RemoteAPI::BackendCatalogAPI::Catalog;

    virtual ~ICatalogRepository() = default;
    // The default catalog by item id.
    virtual Platform::Async::Task<std::shared_ptr<const Catalog>> GetAll() = 0;
};

}  // namespace Orvik::Repository
