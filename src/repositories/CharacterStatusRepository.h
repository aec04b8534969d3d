#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/data/CharacterStatus.h"
#include "src/models/CharacterModelFactory.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

namespace Orvik::Repository {

// Each character's status (read-only "CharacterStatus", an object of records by character). Nothing stored is an empty map.
class CharacterStatusRepository {
public:
    explicit CharacterStatusRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)) {}

    const std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI>& UserReadOnlyDataAPI() const { return userReadOnlyDataAPI_; }
    Platform::Async::Task<CharacterModelFactory::CharacterStatusMap> GetAll();

private:
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
};

}  // namespace Orvik::Repository
