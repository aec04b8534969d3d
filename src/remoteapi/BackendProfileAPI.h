/*
 * Caches profiles in memory by player id, so repeated lookups cost one request until something
 * clears the map.
 */
#pragma once
#include <map>
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/AccountModels.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ApiCacheClearType.h"

namespace Orvik::RemoteAPI {

// Players' backend profiles (display name only), kept until the player renames.
class BackendProfileAPI : public IApiCacheControllable {
public:
    // Returns a copy, so changing it leaves the cache as it is.
    Platform::Async::Task<Platform::Backend::PlayerProfileModel> GetBackendProfile(APIContext context,
                                                                                   std::string playerId);
    void ClearBackendProfile() { backendProfileMap_.clear(); }
    void Clear(ApiCacheClearType apiCacheClearType) override;

private:
    // Entries have no age or size limit; they stay until one of the two clears runs.
    std::map<std::string, Platform::Backend::PlayerProfileModel> backendProfileMap_;
};

}  // namespace Orvik::RemoteAPI
