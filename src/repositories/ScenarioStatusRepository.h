#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/data/ScenarioStatus.h"
#include "src/models/CharacterModelFactory.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

namespace Orvik::Repository {

// The story scenarios and their read state (read-only "ScenarioStatus"), by scenario id. Nothing stored is an empty map.
class ScenarioStatusRepository {
public:
    explicit ScenarioStatusRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)) {}

    const std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI>& UserReadOnlyDataAPI() const { return userReadOnlyDataAPI_; }
    Platform::Async::Task<CharacterModelFactory::ScenarioStatusMap> GetAll();

private:
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
};

}  // namespace Orvik::Repository
