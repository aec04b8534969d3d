/*
 * Adapts the inventory repository to the narrow interface that the item list reads through,
 * sharing ownership of the repository with its other users.
 */
#pragma once
#include <memory>
#include <vector>

#include "src/home/items/IPossessionInventory.h"

namespace Orvik::Repository {
// A forward declaration is enough, as the header only holds a pointer to it.
class InventoryRepository;
}

namespace Orvik::Home {

// The item list's reads over the inventory repository.
class PossessionInventory : public IPossessionInventory {
public:
    explicit PossessionInventory(std::shared_ptr<Repository::InventoryRepository> inventoryRepository)
        : inventoryRepository(std::move(inventoryRepository)) {}

    Platform::Async::Task<std::vector<Platform::Backend::ItemInstance>> GetAll(RemoteAPI::APIContext context) override;
    Platform::Async::Task<std::shared_ptr<const InventoryModel>> Get() override;

private:
    std::shared_ptr<Repository::InventoryRepository> inventoryRepository;
};

}  // namespace Orvik::Home
