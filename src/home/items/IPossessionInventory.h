#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/CatalogModels.h"
#include "src/remoteapi/APIContext.h"

namespace Orvik {
class InventoryModel;
}

namespace Orvik::Home {

// What the item list reads of the inventory repository: the backend's item instances and the
// owned portable items with their master data.
class IPossessionInventory {
public:
    virtual ~IPossessionInventory() = default;
    virtual Platform::Async::Task<std::vector<Platform::Backend::ItemInstance>> GetAll(RemoteAPI::APIContext context) = 0;
    virtual Platform::Async::Task<std::shared_ptr<const InventoryModel>> Get() = 0;
};

}  // namespace Orvik::Home
