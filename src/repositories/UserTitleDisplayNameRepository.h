#pragma once
#include <string>

#include "platform/async/Task.h"
#include "src/remoteapi/APIContext.h"

namespace Orvik::Repository {

// Changes the player's display name through "UpdateUserTitleDisplayName".
class UserTitleDisplayNameRepository {
public:
    // False when the function refused the name (Status "error"); failures of the call raise.
    Platform::Async::Task<bool> Set(RemoteAPI::APIContext context, std::string displayName) const;
};

}  // namespace Orvik::Repository
