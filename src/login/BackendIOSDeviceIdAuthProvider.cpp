#include "src/login/BackendIOSDeviceIdAuthProvider.h"

#include "platform/backend/BackendClientAPI.h"
#include "src/device/DeviceSystemInfo.h"
#include "src/login/BackendLoginRequests.h"

namespace Orvik::Authentication {

using Platform::Async::Task;
using Platform::Backend::BackendClientAPI;
using Platform::Backend::LoginResult;

std::shared_ptr<BackendCredential> BackendIOSDeviceIdAuthProvider::CreateNewCredential(const std::string& titleId) {
    return std::make_shared<BackendIOSDeviceIdCredential>(titleId, DeviceSystemInfo::DeviceUniqueIdentifier());
}

Task<LoginResult> BackendIOSDeviceIdAuthProvider::Login(std::shared_ptr<BackendCredential> credential, bool createAccount) {
    return BackendLoginRequests::Login<BackendIOSDeviceIdCredential, Platform::Backend::LoginWithIOSDeviceIdRequest>(
        std::move(credential), createAccount,
        [](auto& request, const auto& device) {
            request.TitleId = device.TitleId;
            request.DeviceId = device.DeviceId();
            request.DeviceModel = BackendLoginRequests::DeviceModel();
            request.OS = BackendLoginRequests::OperatingSystem();
        },
        BackendClientAPI::LoginWithIOSDeviceId);
}

Task<> BackendIOSDeviceIdAuthProvider::Link(std::shared_ptr<BackendCredential> credential) {
    return BackendLoginRequests::Link<BackendIOSDeviceIdCredential, Platform::Backend::LinkIOSDeviceIdRequest>(
        std::move(credential),
        [](auto& request, const auto& device) {
            request.DeviceId = device.DeviceId();
            request.DeviceModel = BackendLoginRequests::DeviceModel();
            request.OS = BackendLoginRequests::OperatingSystem();
        },
        BackendClientAPI::LinkIOSDeviceId);
}

}  // namespace Orvik::Authentication
