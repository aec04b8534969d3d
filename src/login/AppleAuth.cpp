/*
 * Runs Sign in with Apple through the platform's manager and turns its success and error callbacks
 * into one awaited answer. SignIn makes the manager if needed, starts the login and waits for
 * whichever callback comes first, while Update passes the owner's ticks on to the manager.
 */
#include "src/login/AppleAuth.h"

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Debug.h"
#include "platform/signin/AppleAuthManager.h"
#include "src/login/AuthenticationException.h"

namespace Orvik::Authentication {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Core::Debug;
using namespace Platform::SignIn;

AppleAuth::AppleAuth() = default;

AppleAuth::~AppleAuth() = default;

void AppleAuth::Update() {
    if (manager_) manager_->Update();
}

void AppleAuth::Initialize() {
    bool supported = AppleAuthManager::IsCurrentPlatformSupported();
    Debug::Log(std::string("[Authentication] Sign in with Apple supported: ") + (supported ? "true" : "false"));
    // A manager already made is kept, so a repeated sign-in does not drop one that may still have
    // a login pending.
    if (!supported || manager_) return;
    manager_ = std::make_unique<AppleAuthManager>(std::make_shared<PayloadDeserializer>());
    Debug::Log("[Authentication] Sign in with Apple manager created");
}

Task<std::optional<std::string>> AppleAuth::SignIn() {
    Initialize();
    if (!manager_) throw AuthenticationException("Not supported platform");

    // The first delivery counts; later ones find the source completed.
    TaskCompletionSource<std::shared_ptr<ICredential>> delivered;
    manager_->LoginWithAppleId(
        AppleAuthLoginArgs(LoginOptions::IncludeFullName | LoginOptions::IncludeEmail),
        [delivered](std::shared_ptr<ICredential> credential) { delivered.TrySetResult(std::move(credential)); },
        [delivered](std::shared_ptr<AppleError> error) {
            auto code = error ? error->GetAuthorizationErrorCode() : AuthorizationErrorCode::Unknown;
            Debug::Log(std::string("AuthorizationErrorCode: ") + AuthorizationErrorCodeName(code));
            // An error completes the source with null, so the awaiting sign-in ends with no token
            // instead of an exception.
            delivered.TrySetResult(nullptr);
        });
    auto pending = delivered.GetTask();
    auto credential = co_await pending;
    // The cast gives null for a missing credential and for one of another kind; both answer none.
    auto appleId = std::dynamic_pointer_cast<AppleIDCredential>(credential);
    if (!appleId) {
        Debug::Log("Failed");
        co_return std::nullopt;
    }
    // The token's bytes are copied into the string one for one, without decoding.
    co_return std::string(appleId->IdentityToken.begin(), appleId->IdentityToken.end());
}

}  // namespace Orvik::Authentication
