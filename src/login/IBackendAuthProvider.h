#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/LoginModels.h"
#include "src/login/BackendCredential.h"

namespace Orvik::Authentication {

// How one credential kind is made, logged in with and linked. Providers hold no state; a new one
// is made for every use. Failures come through the tasks as AuthenticationException.
class IBackendAuthProvider {
public:
    virtual ~IBackendAuthProvider() = default;
    virtual std::shared_ptr<BackendCredential> CreateNewCredential(const std::string& titleId) = 0;
    // The backend's login answer, with the account info asked for.
    virtual Platform::Async::Task<Platform::Backend::LoginResult> Login(std::shared_ptr<BackendCredential> credential,
                                                                        bool createAccount) = 0;
    // Links the credential's key, by force, to the account of the SDK's latest login.
    virtual Platform::Async::Task<> Link(std::shared_ptr<BackendCredential> credential) = 0;
};

}  // namespace Orvik::Authentication
