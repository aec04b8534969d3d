#pragma once
#include <memory>

#include "src/data/ReviewStatusModel.h"
#include "src/remoteapi/BackendUserDataKey.h"
#include "src/repositories/UserDataRecords.h"

namespace Orvik::Repository {

// Whether the store review prompt was requested; not before it was. Private user data "ReviewStatus".
class ReviewStatusRepository : public DefaultedUserDataRepository<ReviewStatusModel> {
public:
    explicit ReviewStatusRepository(std::shared_ptr<RemoteAPI::BackendUserDataAPI> userDataAPI)
        : DefaultedUserDataRepository(std::move(userDataAPI), RemoteAPI::BackendUserDataKey::ReviewStatus) {}
};

}  // namespace Orvik::Repository
