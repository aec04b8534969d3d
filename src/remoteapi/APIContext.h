#pragma once
#include <memory>

#include "src/login/session/BackendSession.h"

namespace Orvik::RemoteAPI {

// What a backend call runs with: the session to act for, and whether failures and maintenance
// answers go to the registered error handlers before the call raises them.
struct APIContext {
    std::shared_ptr<const Authentication::BackendSession> Session;
    bool ErrorHandlingEnabled = true;
    bool MaintenanceHandlingEnabled = true;

    APIContext() = default;
    explicit APIContext(std::shared_ptr<const Authentication::BackendSession> session) : Session(std::move(session)) {}
};

}  // namespace Orvik::RemoteAPI
