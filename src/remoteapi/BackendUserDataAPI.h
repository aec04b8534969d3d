#pragma once
#include <string>

#include "platform/async/Task.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ApiCacheClearType.h"
#include "src/remoteapi/KeyedDataCache.h"

namespace Orvik::RemoteAPI {

// The player's own user data (BackendUserDataKey), read once and cached until a clear drops a key.
class BackendUserDataAPI : public IApiCacheControllable {
public:
    BackendUserDataAPI();

    Platform::Async::Task<std::string> Get(APIContext context, std::string key);
    // Only keys of BackendUserDataKey; another fails before anything is sent. The cache takes the
    // value once the backend accepted it.
    Platform::Async::Task<> Set(APIContext context, std::string key, std::string value, bool isPrivate);
    Platform::Async::Task<> Fetch(APIContext context);
    void Clear(ApiCacheClearType apiCacheClearType) override;

private:
    KeyedDataCache cache_;
};

}  // namespace Orvik::RemoteAPI
