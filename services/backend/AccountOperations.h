#pragma once
#include "services/backend/BackendOperation.h"

namespace Orvik::Services::Backend {

// Logins, links and unlinks of the three identities, account info and player profiles.
class AccountOperations {
public:
    static void Register(BackendOperationTable& table);
};

}  // namespace Orvik::Services::Backend
