#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/login/session/BackendSession.h"

namespace Orvik::Authentication {

// What the application context binds of the login service.
class IAuthentication {
public:
    virtual ~IAuthentication() = default;
    // Reloads the current session's account info (on the live service instance).
    virtual Platform::Async::Task<> RefreshAccountInfo() = 0;
    // The session of the latest completed login; null before the first.
    virtual std::shared_ptr<BackendSession> CurrentSession() const = 0;
};

}  // namespace Orvik::Authentication
