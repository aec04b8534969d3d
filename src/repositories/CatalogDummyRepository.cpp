/*
 * Waits one frame before answering, so callers meet a real suspension, and builds a new empty
 * catalog per call.
 */
#include "src/repositories/CatalogDummyRepository.h"

#include "platform/async/PlayerLoopAwaits.h"

namespace Orvik::Repository {

Platform::Async::Task<std::shared_ptr<const CatalogDummyRepository::Catalog>> CatalogDummyRepository::GetAll() {
    co_await Platform::Async::NextFrame();
    co_return std::make_shared<const Catalog>();
}

}  // namespace Orvik::Repository
