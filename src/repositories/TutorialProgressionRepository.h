#pragma once
#include <memory>

#include "src/data/TutorialProgressionModel.h"
#include "src/remoteapi/BackendUserDataKey.h"
#include "src/repositories/UserDataRecords.h"

namespace Orvik::Repository {

// The player's tutorial progress; a new player has done none. Private user data "TutorialProgression".
class TutorialProgressionRepository : public DefaultedUserDataRepository<TutorialProgressionModel> {
public:
    explicit TutorialProgressionRepository(std::shared_ptr<RemoteAPI::BackendUserDataAPI> userDataAPI)
        : DefaultedUserDataRepository(std::move(userDataAPI), RemoteAPI::BackendUserDataKey::TutorialProgression) {}
};

}  // namespace Orvik::Repository
