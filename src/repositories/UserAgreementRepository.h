#pragma once
#include <memory>

#include "src/data/UserAgreementModel.h"
#include "src/remoteapi/BackendUserDataKey.h"
#include "src/repositories/UserDataRecords.h"

namespace Orvik::Repository {

// The agreements the player accepted; none before the first. Private user data "UserAgreement".
class UserAgreementRepository : public OptionalUserDataRepository<UserAgreementModel> {
public:
    explicit UserAgreementRepository(std::shared_ptr<RemoteAPI::BackendUserDataAPI> userDataAPI)
        : OptionalUserDataRepository(std::move(userDataAPI), RemoteAPI::BackendUserDataKey::UserAgreement) {}
};

}  // namespace Orvik::Repository
