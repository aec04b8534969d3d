/*
 * Looks up a player's profile in a map and asks the backend on a miss. A hit returns a copy
 * without any request; a miss stores the answer under the player id for later calls. A rename
 * empties the map.
 */
#include "src/remoteapi/BackendProfileAPI.h"

#include "platform/backend/BackendClientAPI.h"
#include "src/remoteapi/BackendAPI.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<Platform::Backend::PlayerProfileModel> BackendProfileAPI::GetBackendProfile(APIContext context,
                                                                                                  std::string playerId) {
    if (auto it = backendProfileMap_.find(playerId); it != backendProfileMap_.end()) co_return it->second;
    // The lambda owns a copy of the id and copies it into the request, so it does not depend on
    // this frame.
    auto pending = BackendAPI::Call<Platform::Backend::GetPlayerProfileResult>(
        context, [playerId](const Platform::Backend::AuthenticationContext& auth) {
            Platform::Backend::GetPlayerProfileRequest request;
            request.AuthenticationContext = auth;
            request.PlayFabId = playerId;
            request.ProfileConstraints = Platform::Backend::PlayerProfileViewConstraints{.ShowDisplayName = true};
            return Platform::Backend::BackendClientAPI::GetPlayerProfile(std::move(request));
        });
    auto result = co_await pending;
    // Store the copy first, then move the original out below; the other way round would keep a
    // moved-from profile.
    backendProfileMap_[playerId] = result.Result.PlayerProfile;
    co_return std::move(result.Result.PlayerProfile);
}

void BackendProfileAPI::Clear(ApiCacheClearType apiCacheClearType) {
    // The clear type carries no player id, so all entries go, not just the renamed player's.
    if (apiCacheClearType == ApiCacheClearType::PlayerRenamed) backendProfileMap_.clear();
}

}  // namespace Orvik::RemoteAPI
