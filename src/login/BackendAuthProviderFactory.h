#pragma once
#include <memory>

#include "src/login/IBackendAuthProvider.h"

namespace Orvik::Authentication {

class BackendAuthProviderFactory {
public:
    // The provider of the credential's kind (custom id, iOS device id, Android device id, by the
    // object's kind, not its Type text); anything else throws AuthenticationException
    // "Invalid credential given".
    static std::unique_ptr<IBackendAuthProvider> CreateFromCredential(const std::shared_ptr<BackendCredential>& credential);
    // New accounts get an Android device-id credential.
    static std::unique_ptr<IBackendAuthProvider> Create();
    static std::unique_ptr<IBackendAuthProvider> CreateCustomIdAuthProvider();
};

}  // namespace Orvik::Authentication
