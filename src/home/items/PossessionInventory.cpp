/*
 * Serves the item list from the inventory repository: GetAll hands on the repository's task as it
 * is, while Get waits for the model and wraps it in a shared read-only pointer.
 */
#include "src/home/items/PossessionInventory.h"

#include "src/repositories/InventoryRepository.h"

namespace Orvik::Home {

Platform::Async::Task<std::vector<Platform::Backend::ItemInstance>> PossessionInventory::GetAll(RemoteAPI::APIContext context) {
    return inventoryRepository->GetAll(std::move(context));
}

Platform::Async::Task<std::shared_ptr<const InventoryModel>> PossessionInventory::Get() {
    // Held in the coroutine's own frame, so the repository outlives the await even if this object
    // does not.
    auto repository = inventoryRepository;
    auto reading = repository->Get();
    auto model = co_await reading;
    co_return std::make_shared<const InventoryModel>(std::move(model));
}

}  // namespace Orvik::Home
