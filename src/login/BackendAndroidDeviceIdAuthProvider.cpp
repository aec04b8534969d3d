#include "src/login/BackendAndroidDeviceIdAuthProvider.h"

#include "platform/backend/BackendClientAPI.h"
#include "src/device/DeviceSystemInfo.h"
#include "src/login/BackendLoginRequests.h"

namespace Orvik::Authentication {

using Platform::Async::Task;
using Platform::Backend::BackendClientAPI;
using Platform::Backend::LoginResult;

std::shared_ptr<BackendCredential> BackendAndroidDeviceIdAuthProvider::CreateNewCredential(const std::string& titleId) {
    return std::make_shared<BackendAndroidDeviceIdCredential>(titleId, DeviceSystemInfo::DeviceUniqueIdentifier());
}

Task<LoginResult> BackendAndroidDeviceIdAuthProvider::Login(std::shared_ptr<BackendCredential> credential,
                                                            bool createAccount) {
    return BackendLoginRequests::Login<BackendAndroidDeviceIdCredential, Platform::Backend::LoginWithAndroidDeviceIdRequest>(
        std::move(credential), createAccount,
        [](auto& request, const auto& device) {
            request.TitleId = device.TitleId;
            request.AndroidDeviceId = device.DeviceId();
            request.AndroidDevice = BackendLoginRequests::DeviceModel();
            request.OS = BackendLoginRequests::OperatingSystem();
        },
        BackendClientAPI::LoginWithAndroidDeviceId);
}

Task<> BackendAndroidDeviceIdAuthProvider::Link(std::shared_ptr<BackendCredential> credential) {
    return BackendLoginRequests::Link<BackendAndroidDeviceIdCredential, Platform::Backend::LinkAndroidDeviceIdRequest>(
        std::move(credential),
        [](auto& request, const auto& device) {
            request.AndroidDeviceId = device.DeviceId();
            request.AndroidDevice = BackendLoginRequests::DeviceModel();
            request.OS = BackendLoginRequests::OperatingSystem();
        },
        BackendClientAPI::LinkAndroidDeviceId);
}

}  // namespace Orvik::Authentication
