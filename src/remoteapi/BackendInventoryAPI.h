#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/CatalogModels.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ApiCacheClearType.h"

namespace Orvik::RemoteAPI {

// The player's items and balances: one read serves both until a clear that a purchase, a draw, a
// reward or a battle start raises drops it.
class BackendInventoryAPI : public IApiCacheControllable {
public:
    using Inventory = Platform::Backend::GetUserInventoryResult;

    Platform::Async::Task<std::vector<Platform::Backend::ItemInstance>> GetInventory(APIContext context);
    Platform::Async::Task<std::map<std::string, std::int32_t>> GetVirtualCurrency(APIContext context);
    // A fresh read, not kept.
    Platform::Async::Task<Inventory> Fetch(APIContext context) const;
    void ClearCache() { cache_.reset(); }
    void Clear(ApiCacheClearType apiCacheClearType) override;

private:
    Platform::Async::Task<std::shared_ptr<const Inventory>> Cached(APIContext context);

    std::shared_ptr<const Inventory> cache_;
};

}  // namespace Orvik::RemoteAPI
