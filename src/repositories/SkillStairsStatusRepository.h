#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/data/SkillStairsStatus.h"
#include "src/models/CharacterModelFactory.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

namespace Orvik::Repository {

// Each character's skill stairs (read-only "SkillStairsStatus"), by the character id text as stored. Nothing stored is an empty map.
class SkillStairsStatusRepository {
public:
    explicit SkillStairsStatusRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)) {}

    const std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI>& UserReadOnlyDataAPI() const { return userReadOnlyDataAPI_; }
    Platform::Async::Task<CharacterModelFactory::SkillStairsStatusMap> GetAll();

private:
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
};

}  // namespace Orvik::Repository
