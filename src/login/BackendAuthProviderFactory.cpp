#include "src/login/BackendAuthProviderFactory.h"

#include "src/login/AuthenticationException.h"
#include "src/login/BackendAndroidDeviceIdAuthProvider.h"
#include "src/login/BackendCustomIdAuthProvider.h"
#include "src/login/BackendIOSDeviceIdAuthProvider.h"

namespace Orvik::Authentication {

std::unique_ptr<IBackendAuthProvider> BackendAuthProviderFactory::CreateFromCredential(
    const std::shared_ptr<BackendCredential>& credential) {
    if (std::dynamic_pointer_cast<BackendCustomIdCredential>(credential)) return CreateCustomIdAuthProvider();
    if (std::dynamic_pointer_cast<BackendIOSDeviceIdCredential>(credential)) {
        return std::make_unique<BackendIOSDeviceIdAuthProvider>();
    }
    if (std::dynamic_pointer_cast<BackendAndroidDeviceIdCredential>(credential)) return Create();
    throw AuthenticationException("Invalid credential given");
}

std::unique_ptr<IBackendAuthProvider> BackendAuthProviderFactory::Create() {
    return std::make_unique<BackendAndroidDeviceIdAuthProvider>();
}

std::unique_ptr<IBackendAuthProvider> BackendAuthProviderFactory::CreateCustomIdAuthProvider() {
    return std::make_unique<BackendCustomIdAuthProvider>();
}

}  // namespace Orvik::Authentication
