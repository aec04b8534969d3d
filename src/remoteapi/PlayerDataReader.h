#pragma once
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/DataModels.h"
#include "src/remoteapi/APIContext.h"

namespace Orvik::RemoteAPI {

// One read of a player's user data or read-only data for these keys, through the call core and past
// every cache. For another player the backend answers its public records only.
class PlayerDataReader {
public:
    enum class Store { UserData, ReadOnlyData };

    static Platform::Async::Task<Platform::Backend::GetUserDataResult> Read(APIContext context, std::string playerId,
                                                                            std::vector<std::string> keys, Store store);
};

}  // namespace Orvik::RemoteAPI
