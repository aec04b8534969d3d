#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/FriendModels.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik::RemoteAPI {

// The player's friend relations. The list read last is kept until this class's own friend writes
// (or ClearCache) drop it; cache clears by kind never reach it.
class BackendFriendAPI {
public:
    using FriendList = std::vector<Platform::Backend::FriendInfo>;

    Platform::Async::Task<std::shared_ptr<const FriendList>> GetFriendsList(APIContext context);
    // The player id of the account with that title display name.
    Platform::Async::Task<std::string> GetBackendIdFromName(APIContext context, std::string friendName) const;

    // Each runs its cloud function and answers the result as it came, whatever its Status; the
    // kept list is dropped once the function answered.
    Platform::Async::Task<ExecuteAzureCloudScriptResult> RequestFriend(APIContext context, std::string friendId);
    Platform::Async::Task<ExecuteAzureCloudScriptResult> AcceptFriend(APIContext context, std::string friendId);
    Platform::Async::Task<ExecuteAzureCloudScriptResult> RemoveFriend(APIContext context, std::string friendId);

    void ClearCache() { cache_.reset(); }

private:
    Platform::Async::Task<ExecuteAzureCloudScriptResult> Write(APIContext context, std::string functionName,
                                                               std::string friendId);

    std::shared_ptr<const FriendList> cache_;
};

}  // namespace Orvik::RemoteAPI
