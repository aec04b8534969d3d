#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "src/data/PlayerModel.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

namespace Orvik::Repository {

// The logged-in player: the session's id and name with read-only "PlayerStatus".
class PlayerRepository {
public:
    explicit PlayerRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)) {}

    const std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI>& UserReadOnlyDataAPI() const { return userReadOnlyDataAPI_; }

    // A status of level 0 (nothing stored) reads as PlayerStatus::Default(); a player without a
    // display name is named `defaultPlayerName`.
    Platform::Async::Task<PlayerModel> GetSelf(RemoteAPI::APIContext apiContext, std::string defaultPlayerName);

private:
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
};

}  // namespace Orvik::Repository
