/*
 * Declares the reader that supplies equipped skills to the character repository; it keeps no
 * records, only the API it reads through.
 */
#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/data/SkillSlotStatus.h"
#include "src/models/CharacterModelFactory.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"

namespace Orvik::Repository {

// Each character's equipped skills (read-only "SkillSlotStatus"). Nothing stored is an empty map.
class SkillSlotStatusRepository {
public:
    explicit SkillSlotStatusRepository(std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI)
        : userReadOnlyDataAPI_(std::move(userReadOnlyDataAPI)) {}

    // Returns a reference to the member, so a caller that may outlive this repository should copy
    // the pointer.
    const std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI>& UserReadOnlyDataAPI() const { return userReadOnlyDataAPI_; }
    Platform::Async::Task<CharacterModelFactory::SkillSlotStatusMap> GetAll();

private:
    // Shared ownership: the API object lives at least as long as this repository.
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> userReadOnlyDataAPI_;
};

}  // namespace Orvik::Repository
