#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "src/data/LoginBonusStatus.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

namespace Orvik::Repository {

// The player's progress per login bonus (read-only "LoginBonusStatus", which no clear drops).
class LoginBonusStatusRepository {
public:
    explicit LoginBonusStatusRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)) {}

    Platform::Async::Task<std::map<std::string, SharedModels::LoginBonusStatus>> GetAll(RemoteAPI::APIContext apiContext);

private:
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
};

}  // namespace Orvik::Repository
