/*
 * Reads the player's friend list and keeps it for later calls, and runs the cloud functions that
 * change friendships. The three writes go through one helper, which drops the kept list so that
 * the next read asks the backend again. Looking up an id by display name neither uses nor drops
 * that list.
 */
#include "src/remoteapi/BackendFriendAPI.h"

#include "platform/backend/BackendClientAPI.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/remoteapi/CloudFunctionArguments.h"

namespace Orvik::RemoteAPI {

Platform::Async::Task<std::shared_ptr<const BackendFriendAPI::FriendList>> BackendFriendAPI::GetFriendsList(
    APIContext context) {
    // Tests the pointer, not the list: a player without friends has an empty but non-null list,
    // which is served from here too.
    if (cache_) co_return cache_;
    auto pending = BackendAPI::Call<Platform::Backend::GetFriendsListResult>(
        context, [](const Platform::Backend::AuthenticationContext& auth) {
            // Built inside the callback because the authentication is handed over only there.
            Platform::Backend::GetFriendsListRequest request;
            request.AuthenticationContext = auth;
            request.IncludeFacebookFriends = false;
            request.IncludeSteamFriends = false;
            request.ProfileConstraints = Platform::Backend::PlayerProfileViewConstraints{.ShowTags = true};
            return Platform::Backend::BackendClientAPI::GetFriendsList(std::move(request));
        });
    auto result = co_await pending;
    // If the await above throws, this line is skipped and the cache is left as it was, so a failed
    // read is not remembered.
    cache_ = std::make_shared<const FriendList>(std::move(result.Result.Friends));
    co_return cache_;
}

Platform::Async::Task<std::string> BackendFriendAPI::GetBackendIdFromName(APIContext context,
                                                                          std::string friendName) const {
    auto pending = BackendAPI::GetPlayerAccountInfoFromName(std::move(context), std::move(friendName));
    auto account = co_await pending;
    co_return account.PlayFabId;
}

// Uses the cache after it resumes, so this object must outlive the returned task.
Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendFriendAPI::Write(APIContext context,
                                                                            std::string functionName,
                                                                            std::string friendId) {
    CloudFunctionArguments args;
    args.Text("FriendPlayFabId", friendId);
    auto pending = BackendAPI::ExecuteAzureCloudScript(std::move(context), std::move(functionName), args.Dump());
    auto result = co_await pending;
    // Dropped after the answer rather than before the call, since a read made while the function
    // runs could otherwise put the old list back. Lists already handed out stay valid through
    // their shared pointers.
    cache_.reset();
    co_return result;
}

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendFriendAPI::RequestFriend(APIContext context,
                                                                                    std::string friendId) {
    return Write(std::move(context), "RequestFriend", std::move(friendId));
}

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendFriendAPI::AcceptFriend(APIContext context,
                                                                                   std::string friendId) {
    return Write(std::move(context), "AcceptFriend", std::move(friendId));
}

Platform::Async::Task<ExecuteAzureCloudScriptResult> BackendFriendAPI::RemoveFriend(APIContext context,
                                                                                   std::string friendId) {
    return Write(std::move(context), "RemoveFriend", std::move(friendId));
}

}  // namespace Orvik::RemoteAPI
