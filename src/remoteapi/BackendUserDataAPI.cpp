/*
 * Reads and writes the player's own user data on top of a KeyedDataCache bound to GetUserData.
 * Reads fill the cache with whatever table keys it lacks and then answer from it. Writes go to the
 * backend first and reach the cache afterwards, so the cache does not run ahead of an unfinished
 * write.
 */
#include "src/remoteapi/BackendUserDataAPI.h"

#include <stdexcept>

#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/BackendUserDataKey.h"

namespace Orvik::RemoteAPI {

using Platform::Backend::BackendClientAPI;

BackendUserDataAPI::BackendUserDataAPI() : cache_(BackendUserDataKey::AllKeys, &BackendClientAPI::GetUserData) {}

// Fill asks for every missing key, not just this one, so one request serves later reads too. A key
// outside the table is not fetched, and Cached throws for it.
Platform::Async::Task<std::string> BackendUserDataAPI::Get(APIContext context, std::string key) {
    auto pending = cache_.Fill(std::move(context));
    co_await pending;
    co_return cache_.Cached(key);
}

Platform::Async::Task<> BackendUserDataAPI::Set(APIContext context, std::string key, std::string value,
                                                bool isPrivate) {
    if (!cache_.InTable(key)) throw std::runtime_error(key + " not defined in BackendUserDataKey");
    // The write is sent even when this object goes meanwhile; only the cache update needs it.
    const auto values = cache_.Handle();
    // On an empty cache a Set therefore costs two requests, the read and then the write. If the
    // read throws, nothing is written.
    auto filling = cache_.Fill(context);
    co_await filling;
    // The closure takes copies of key and value because both are used again after the await.
    auto pending = BackendAPI::Call<Platform::Backend::EmptyResponse>(
        context, [key, value, isPrivate](const Platform::Backend::AuthenticationContext& auth) {
            Platform::Backend::UpdateUserDataRequest request;
            request.AuthenticationContext = auth;
            request.Data = {{key, value}};
            // Public is what lets PlayerDataReader get the record for another player.
            request.Permission = isPrivate ? Platform::Backend::UserDataPermission::Private
                                           : Platform::Backend::UserDataPermission::Public;
            return BackendClientAPI::UpdateUserData(std::move(request));
        });
    co_await pending;
    if (auto cache = values.lock()) (*cache)[key] = std::move(value);
}

Platform::Async::Task<> BackendUserDataAPI::Fetch(APIContext context) {
    auto pending = cache_.Fill(std::move(context));
    co_await pending;
}

// Other clear types leave the cache as it is, values outside the enumeration included; unlike
// BackendUserReadOnlyDataAPI, nothing throws here.
void BackendUserDataAPI::Clear(ApiCacheClearType apiCacheClearType) {
    if (apiCacheClearType == ApiCacheClearType::Purchased) cache_.Drop(BackendUserDataKey::AgeLimitation);
}

}  // namespace Orvik::RemoteAPI
