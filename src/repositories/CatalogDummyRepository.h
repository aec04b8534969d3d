#pragma once
#include "src/repositories/ICatalogRepository.h"

namespace Orvik::Repository {

// An empty catalog, answered at a later frame.
class CatalogDummyRepository : public ICatalogRepository {
public:
    Platform::Async::Task<std::shared_ptr<const Catalog>> GetAll() override;
};

}  // namespace Orvik::Repository
