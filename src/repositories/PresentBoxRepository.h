#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "src/remoteapi/BackendInventoryAPI.h"

namespace Orvik::Repository {

// The unopened presents: inventory items of the class "PresentBox" (exactly), in inventory order.
class PresentBoxRepository {
public:
    explicit PresentBoxRepository(std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI)
        : inventoryAPI_(std::move(inventoryAPI)) {}

    Platform::Async::Task<std::vector<Platform::Backend::ItemInstance>> GetAll(RemoteAPI::APIContext context);

private:
    std::shared_ptr<RemoteAPI::BackendInventoryAPI> inventoryAPI_;
};

}  // namespace Orvik::Repository
