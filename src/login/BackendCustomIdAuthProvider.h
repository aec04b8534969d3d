#pragma once
#include "src/login/IBackendAuthProvider.h"

namespace Orvik::Authentication {

// Custom-id credentials: a new random UUID per credential.
class BackendCustomIdAuthProvider : public IBackendAuthProvider {
public:
    std::shared_ptr<BackendCredential> CreateNewCredential(const std::string& titleId) override;
    Platform::Async::Task<Platform::Backend::LoginResult> Login(std::shared_ptr<BackendCredential> credential,
                                                                bool createAccount) override;
    Platform::Async::Task<> Link(std::shared_ptr<BackendCredential> credential) override;

    // Canonical lowercase 8-4-4-4-12 text of a random (version 4) UUID.
    static std::string NewUuid();
};

}  // namespace Orvik::Authentication
