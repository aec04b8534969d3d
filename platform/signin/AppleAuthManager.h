#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/signin/AppleSignInTypes.h"
#include "platform/signin/PayloadDeserializer.h"

namespace Platform::SignIn {

// What the person at the device does at the next Sign in with Apple (tests script it).
struct AppleScriptedLogin {
    enum class Action { SignIn, Fail, UsePassword };
    Action action = Action::SignIn;
    AuthorizationErrorCode code = AuthorizationErrorCode::Canceled;  // Fail
    int deliveries = 1;  // how many times the native layer answers

    static AppleScriptedLogin With(Action action, int deliveries = 1) {
        AppleScriptedLogin script;
        script.action = action;
        script.deliveries = deliveries;
        return script;
    }
    static AppleScriptedLogin Failing(AuthorizationErrorCode code) {
        AppleScriptedLogin script = With(Action::Fail);
        script.code = code;
        return script;
    }
};

// Sign in with Apple on this machine: the native layer signs the user in against the local
// identity provider and queues its answer; Update, which the owner calls every frame, reads the
// queued answers with the payload reader and calls back. Main thread only.
class AppleAuthManager {
public:
    using SuccessCallback = std::function<void(std::shared_ptr<ICredential>)>;
    using ErrorCallback = std::function<void(std::shared_ptr<AppleError>)>;

    // True here unless a test says otherwise: the local identity provider stands in for Apple.
    static bool IsCurrentPlatformSupported();
    static void SetPlatformSupported(bool supported);
    // The services id tokens are issued for.
    static void SetClientId(std::string clientId);
    static const std::string& ClientId();

    explicit AppleAuthManager(std::shared_ptr<IPayloadDeserializer> payloadDeserializer);
    ~AppleAuthManager();
    AppleAuthManager(const AppleAuthManager&) = delete;
    AppleAuthManager& operator=(const AppleAuthManager&) = delete;

    void LoginWithAppleId(AppleAuthLoginArgs args, SuccessCallback onSuccess, ErrorCallback onError);
    void Update();

    static void ScriptNextLogin(AppleScriptedLogin script);
    static void Reset();

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace Platform::SignIn
