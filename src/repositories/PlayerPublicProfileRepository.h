#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "src/data/PlayerPublicProfile.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

namespace Orvik::Repository {

// The player's own public profile (read-only "PublicProfile"), changed through "UpdateProfile".
class PlayerPublicProfileRepository {
public:
    explicit PlayerPublicProfileRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)) {}

    const std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI>& UserReadOnlyDataAPI() const { return userReadOnlyDataAPI_; }

    // No profile reads as the default one; an empty message as `defaultMessage`.
    Platform::Async::Task<SharedModels::PlayerPublicProfile> Get(RemoteAPI::APIContext context, std::string defaultMessage);
    // A refusal (Status "error") fails with its ErrorDetail; success drops the cached profile.
    Platform::Async::Task<> Set(RemoteAPI::APIContext context, std::string iconId, std::string frameId, std::string titleId,
                                std::string message);

private:
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
};

}  // namespace Orvik::Repository
