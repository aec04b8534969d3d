#include "src/login/BackendCredential.h"

namespace Orvik::Authentication {

std::shared_ptr<BackendCredential> BackendCredential::Substantiate() const {
    // The copy keeps the stored fields as they are, Type included.
    const BackendCredential& stored = *this;
    if (Type == BackendCustomIdCredential::TypeName) return std::make_shared<BackendCustomIdCredential>(stored);
    if (Type == BackendIOSDeviceIdCredential::TypeName) return std::make_shared<BackendIOSDeviceIdCredential>(stored);
    if (Type == BackendAndroidDeviceIdCredential::TypeName) return std::make_shared<BackendAndroidDeviceIdCredential>(stored);
    return nullptr;
}

}  // namespace Orvik::Authentication
