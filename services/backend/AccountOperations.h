#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "services/backend/AccountStore.h"
#include "services/backend/BackendOperation.h"

namespace Orvik::Services::Backend {

// Logins, links and unlinks of the three identities, account info and player profiles.
class AccountOperations {
public:
    static void Register(BackendOperationTable& table);

    // What every login does once it knows its identity: reads the members all logins share (and
    // the device model member `modelField` with "OS", when given), checks the title, then asks
    // `key` for the identity's key and logs in to the account linked to it, creating one when
    // asked. Answers the login's "Data".
    static nlohmann::json Login(OperationContext& ctx, LinkedIdKind kind, const char* modelField,
                                const std::function<std::string()>& key);
};

}  // namespace Orvik::Services::Backend
