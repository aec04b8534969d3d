/*
 * Declares the currency source backed by the inventory API, to which each request is passed on.
 */
#pragma once
#include <memory>

#include "src/remoteapi/BackendInventoryAPI.h"
#include "src/repositories/ICurrencyRepository.h"

namespace Orvik::Repository {

// The balances of the (cached) backend inventory.
class CurrencyRepository : public ICurrencyRepository {
public:
    explicit CurrencyRepository(std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI)
        : inventoryAPI_(std::move(inventoryAPI)) {}

    Platform::Async::Task<std::map<std::string, std::int32_t>> Get() override;

private:
    // Shared with whoever else holds the API; this class keeps no balances of its own.
    std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI_;
};

}  // namespace Orvik::Repository
