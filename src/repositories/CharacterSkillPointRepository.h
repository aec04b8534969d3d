#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/models/CharacterSkillPoint.h"
#include "src/models/CharacterModelFactory.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

namespace Orvik::Repository {

// Each character's skill points, read from the same read-only "CharacterStatus". Nothing stored is an empty map.
class CharacterSkillPointRepository {
public:
    explicit CharacterSkillPointRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)) {}

    const std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI>& UserReadOnlyDataAPI() const { return userReadOnlyDataAPI_; }
    Platform::Async::Task<CharacterModelFactory::SkillPointMap> GetAll();

private:
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
};

}  // namespace Orvik::Repository
