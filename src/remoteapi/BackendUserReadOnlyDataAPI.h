#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/Task.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ApiCacheClearType.h"
#include "src/remoteapi/KeyedDataCache.h"

namespace Orvik::RemoteAPI {

// The player's own read-only data (BackendUserReadOnlyDataKey, without the lottery keys), read in
// one request and cached; each clear type drops the keys it can have made stale.
class BackendUserReadOnlyDataAPI : public IApiCacheControllable {
public:
    BackendUserReadOnlyDataAPI();

    Platform::Async::Task<std::string> Get(APIContext context, std::string key);
    // Throws std::out_of_range for a value outside the enumeration.
    void Clear(ApiCacheClearType apiCacheClearType) override;
    // Drops one key, so that its next read asks the backend again.
    void Drop(std::string_view key) { cache_.Drop(key); }

    // The keys a clear type drops.
    static std::vector<std::string_view> KeysDroppedBy(ApiCacheClearType apiCacheClearType);

private:
    KeyedDataCache cache_;
};

}  // namespace Orvik::RemoteAPI
