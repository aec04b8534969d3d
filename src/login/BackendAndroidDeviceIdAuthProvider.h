#pragma once
#include "src/login/IBackendAuthProvider.h"

namespace Orvik::Authentication {

// Android device-id credentials: the key is the device's unique identifier.
class BackendAndroidDeviceIdAuthProvider : public IBackendAuthProvider {
public:
    std::shared_ptr<BackendCredential> CreateNewCredential(const std::string& titleId) override;
    Platform::Async::Task<Platform::Backend::LoginResult> Login(std::shared_ptr<BackendCredential> credential,
                                                                bool createAccount) override;
    Platform::Async::Task<> Link(std::shared_ptr<BackendCredential> credential) override;
};

}  // namespace Orvik::Authentication
