/*
 * Reads chosen keys of a chosen player straight from the backend, with no state kept between
 * calls. SkillStatusMap builds on it.
 */
#include "src/remoteapi/PlayerDataReader.h"

#include "platform/backend/BackendClientAPI.h"
#include "src/remoteapi/BackendAPI.h"

namespace Orvik::RemoteAPI {

// Keys without a record are not filled in with "{}" as KeyedDataCache does, so callers must check
// that an entry is there.
Platform::Async::Task<Platform::Backend::GetUserDataResult> PlayerDataReader::Read(APIContext context,
                                                                                  std::string playerId,
                                                                                  std::vector<std::string> keys,
                                                                                  Store store) {
    using Platform::Backend::BackendClientAPI;
    auto pending = BackendAPI::Call<Platform::Backend::GetUserDataResult>(
        context, [playerId, keys, store](const Platform::Backend::AuthenticationContext& auth) {
            Platform::Backend::GetUserDataRequest request;
            request.AuthenticationContext = auth;
            // The authentication says who asks; this id says whose data is wanted.
            request.PlayFabId = playerId;
            request.Keys = keys;
            return store == Store::ReadOnlyData ? BackendClientAPI::GetUserReadOnlyData(std::move(request))
                                                : BackendClientAPI::GetUserData(std::move(request));
        });
    auto result = co_await pending;
    // A member of a local is not moved implicitly, so without std::move the whole result would be
    // copied.
    co_return std::move(result.Result);
}

}  // namespace Orvik::RemoteAPI
