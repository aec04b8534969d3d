#include "src/login/BackendCustomIdAuthProvider.h"

#include <array>
#include <random>

#include "platform/backend/BackendClientAPI.h"
#include "src/login/BackendLoginRequests.h"

namespace Orvik::Authentication {

using Platform::Async::Task;
using Platform::Backend::BackendClientAPI;
using Platform::Backend::LoginResult;

std::string BackendCustomIdAuthProvider::NewUuid() {
    std::random_device source;
    std::uniform_int_distribution<int> byte(0, 255);
    std::array<int, 16> bytes{};
    for (auto& b : bytes) b = byte(source);
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // RFC 4122 variant
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0xF]);
    }
    return text;
}

std::shared_ptr<BackendCredential> BackendCustomIdAuthProvider::CreateNewCredential(const std::string& titleId) {
    return std::make_shared<BackendCustomIdCredential>(titleId, NewUuid());
}

Task<LoginResult> BackendCustomIdAuthProvider::Login(std::shared_ptr<BackendCredential> credential, bool createAccount) {
    // No title id: the SDK's own applies.
    return BackendLoginRequests::Login<BackendCustomIdCredential, Platform::Backend::LoginWithCustomIdRequest>(
        std::move(credential), createAccount, [](auto& request, const auto& custom) { request.CustomId = custom.CustomId(); },
        BackendClientAPI::LoginWithCustomId);
}

Task<> BackendCustomIdAuthProvider::Link(std::shared_ptr<BackendCredential> credential) {
    return BackendLoginRequests::Link<BackendCustomIdCredential, Platform::Backend::LinkCustomIdRequest>(
        std::move(credential), [](auto& request, const auto& custom) { request.CustomId = custom.CustomId(); },
        BackendClientAPI::LinkCustomId);
}

}  // namespace Orvik::Authentication
