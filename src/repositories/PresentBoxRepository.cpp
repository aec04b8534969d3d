/*
 * Fetches the whole inventory and removes everything but presents from its own copy of the list,
 * which keeps the remaining items in order.
 */
#include "src/repositories/PresentBoxRepository.h"

namespace Orvik::Repository {

Platform::Async::Task<std::vector<Platform::Backend::ItemInstance>> PresentBoxRepository::GetAll(
    RemoteAPI::APIContext context) {
    auto pending = inventoryAPI_->GetInventory(std::move(context));
    auto items = co_await pending;
    std::erase_if(items, [](const Platform::Backend::ItemInstance& item) { return item.ItemClass != "PresentBox"; });
    co_return items;
}

}  // namespace Orvik::Repository
