#pragma once
#include "services/backend/BackendOperation.h"

namespace Orvik::Services::Backend {

// Logins, links and unlinks with Apple, Google and Facebook identities. A token is verified with
// the identity provider before anything is looked up; the identity it proves is the linked key.
class SignInOperations {
public:
    static void Register(BackendOperationTable& table);
};

}  // namespace Orvik::Services::Backend
