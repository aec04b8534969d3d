#pragma once
#include <memory>

#include "src/data/LazyResultCheckedAt.h"
#include "src/remoteapi/BackendUserDataKey.h"
#include "src/repositories/UserDataRecords.h"

namespace Orvik::Repository {

// When late battle results were last looked at; never at first (the minimum date-time). Private user data "LazyResultCheckedAt".
class LazyResultCheckedAtRepository : public DefaultedUserDataRepository<LazyResultCheckedAt> {
public:
    explicit LazyResultCheckedAtRepository(std::shared_ptr<RemoteAPI::BackendUserDataAPI> userDataAPI)
        : DefaultedUserDataRepository(std::move(userDataAPI), RemoteAPI::BackendUserDataKey::LazyResultCheckedAt) {}
};

}  // namespace Orvik::Repository
