#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "src/data/LoginBonus.h"
#include "src/remoteapi/BackendTitleDataAPI.h"

namespace Orvik::Repository {

// Every login bonus of title data ("LoginBonus", "LoginBonusRewardTable", "EventSchedules"), built
// once and kept for the repository's life.
class LoginBonusRepository {
public:
    using LoginBonusMap = std::map<std::string, SharedModels::LoginBonus>;

    explicit LoginBonusRepository(std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI)
        : titleDataAPI_(std::move(titleDataAPI)) {}

    // Fails when either key is missing or two bonuses share an id; nothing is kept then.
    Platform::Async::Task<std::shared_ptr<const LoginBonusMap>> GetAll(RemoteAPI::APIContext apiContext);
    // Utils::KeyNotFoundException for an id no bonus has.
    Platform::Async::Task<SharedModels::LoginBonus> Get(RemoteAPI::APIContext apiContext, std::string loginBonusId);

private:
    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> titleDataAPI_;
    std::shared_ptr<const LoginBonusMap> cache_;
};

}  // namespace Orvik::Repository
