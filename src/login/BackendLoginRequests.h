#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/BackendResult.h"
#include "platform/backend/LoginModels.h"
#include "src/login/AuthenticationException.h"
#include "src/login/BackendCredential.h"

namespace Orvik::Authentication {

// What the providers' backend requests share: the device's description, the steps of a login and
// of a link, and the refusal of a backend error.
class BackendLoginRequests {
public:
    // "OperatingSystem", "DeviceModel", "GraphicsDeviceName", "GraphicsDeviceVersion".
    static std::map<std::string, std::string> CustomTags();
    static std::string DeviceModel();
    static std::string OperatingSystem();
    // Only the user account info.
    static Platform::Backend::GetPlayerCombinedInfoRequestParams AccountInfoOnly() { return {true}; }

    // The payload, or an AuthenticationException with the SDK's error report.
    template <class T>
    static T Require(Platform::Backend::BackendResult<T> answer) {
        if (answer.Error) throw AuthenticationException(answer.Error->GenerateErrorReport());
        return std::move(answer.Result);
    }

    // A login with a credential of kind `Kind`: `fill` sets the request's kind-specific members,
    // `call` sends it. A credential of another kind fails before anything is sent.
    template <class Kind, class Request, class Fill, class Call>
    static Platform::Async::Task<Platform::Backend::LoginResult> Login(std::shared_ptr<BackendCredential> credential,
                                                                       bool createAccount, Fill fill, Call call) {
        auto kind = std::dynamic_pointer_cast<Kind>(credential);
        if (!kind) throw AuthenticationException("Invalid type of credential given");
        Request request;
        fill(request, *kind);
        request.CreateAccount = createAccount;
        request.InfoRequestParameters = AccountInfoOnly();
        request.CustomTags = CustomTags();
        auto pending = call(std::move(request));
        co_return Require(co_await pending);
    }

    // A forced link of the credential's key to the account of the SDK's latest login.
    template <class Kind, class Request, class Fill, class Call>
    static Platform::Async::Task<> Link(std::shared_ptr<BackendCredential> credential, Fill fill, Call call) {
        auto kind = std::dynamic_pointer_cast<Kind>(credential);
        if (!kind) throw AuthenticationException("Invalid type of credential given");
        Request request;
        fill(request, *kind);
        request.ForceLink = true;
        auto pending = call(std::move(request));
        Require(co_await pending);
    }
};

}  // namespace Orvik::Authentication
