#pragma once
#include <memory>

#include "src/data/AgeLimitationModel.h"
#include "src/remoteapi/BackendUserDataKey.h"
#include "src/repositories/UserDataRecords.h"

namespace Orvik::Repository {

// The player's age statement for purchase limits; none until given. Private user data "AgeLimitation".
class AgeLimitationRepository : public OptionalUserDataRepository<AgeLimitationModel> {
public:
    explicit AgeLimitationRepository(std::shared_ptr<RemoteAPI::BackendUserDataAPI> userDataAPI)
        : OptionalUserDataRepository(std::move(userDataAPI), RemoteAPI::BackendUserDataKey::AgeLimitation) {}
};

}  // namespace Orvik::Repository
