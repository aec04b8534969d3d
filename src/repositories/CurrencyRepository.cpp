/*
 * Forwards the balance request to the inventory API with a newly created context, returning its
 * task directly.
 */
#include "src/repositories/CurrencyRepository.h"

#include "src/repositories/RepositoryContext.h"

namespace Orvik::Repository {

Platform::Async::Task<std::map<std::string, std::int32_t>> CurrencyRepository::Get() {
    return inventoryAPI_->GetVirtualCurrency(RepositoryContext::Create());
}

}  // namespace Orvik::Repository
