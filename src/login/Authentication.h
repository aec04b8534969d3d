#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/AccountModels.h"
#include "platform/backend/LoginModels.h"
#include "platform/reactive/Subjects.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/login/AppleAuth.h"
#include "src/login/BackendCredential.h"
#include "src/login/IAuthentication.h"
#include "src/login/IBackendAuthProvider.h"
#include "src/login/session/BackendSession.h"

namespace Orvik::Authentication {

// The process-wide login service, a component of the application-context scene. It logs in with
// credentials through their providers, keeps the session of the latest login and publishes every
// session it makes on a stream that replays the last one; it creates accounts, and links, logs in
// and unlinks with Apple, Google and Facebook identities. Login and link refusals of the account
// operations answer none or false; other failures end the task (AuthenticationException for the
// login layer's own). Main thread only.
//
// A restore takes two steps: a sign-in login (LoginWithApple, LoginWithGoogle, LoginWithFacebook)
// makes the restored account's session current without publishing it and links nothing; only
// once the player agreed to the data transfer does LinkNewCredential give this device a credential
// of that account. A refused transfer logs in again with the stored credential, or Logout.
class Authentication : public UniqueBehaviour<Authentication>, public IAuthentication {
public:
    using CredentialPtr = std::shared_ptr<BackendCredential>;
    using SessionPtr = std::shared_ptr<BackendSession>;

    Authentication();
    ~Authentication() override;

    std::shared_ptr<BackendSession> CurrentSession() const override { return currentSession_; }
    bool LoggedIn() const { return currentSession_ != nullptr; }
    // Every session made by a login, in completion order; a new subscriber gets the latest at once.
    Platform::Reactive::Observable<std::shared_ptr<BackendSession>> OnLoggedIn() const { return onLoggedIn_; }

    // Logs in with a stored credential, creating no account. Throws AuthenticationException
    // "Authentication is not instantiated." at once when there is no live service.
    static Platform::Async::Task<> Login(CredentialPtr credential);
    // On the live instance; throws like Login without one. Fails before any request without a session.
    Platform::Async::Task<> RefreshAccountInfo() override;
    static Platform::Async::Task<Platform::Backend::UserAccountInfo> GetAccountInfo(std::string playerId);

    // A new account: a custom-id credential, or an Android device-id one; the credential with its
    // PlayFabId set, or null (logged) when the login failed. The caller stores it.
    Platform::Async::Task<CredentialPtr> CreateAccount(std::string titleId, bool useCustomId);
    // A new Android device-id credential linked by force to the current account and logged in with
    // (that session is published); its PlayFabId set, or null (logged) when the link or login failed.
    Platform::Async::Task<CredentialPtr> LinkNewCredential(std::string titleId);
    // Forgets the current session and the backend SDK's login; publishes nothing.
    void Logout();

    Platform::Async::Task<bool> LinkWithFacebook();
    // The restored account's session, made current but not published, or null when the sign-in
    // gave nothing or no account holds the identity. The device is not linked.
    Platform::Async::Task<SessionPtr> LoginWithFacebook(std::string titleId);
    Platform::Async::Task<bool> LinkWithApple();
    Platform::Async::Task<SessionPtr> LoginWithApple(std::string titleId);
    Platform::Async::Task<bool> LinkWithGoogle(std::string webClientId);
    Platform::Async::Task<SessionPtr> LoginWithGoogle(std::string titleId, std::string webClientId);
    void LogoutWithGoogle(const std::string& webClientId);

    // True when the backend refused the unlink, false when it accepted it.
    Platform::Async::Task<bool> UnlinkWithApple();
    Platform::Async::Task<bool> UnlinkWithFacebook();
    Platform::Async::Task<bool> UnlinkWithGoogle();
    Platform::Async::Task<bool> UnlinkIosDeviceInfo();
    Platform::Async::Task<bool> UnlinkAndroidDeviceInfo();

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Async::Task<> LoginInternal(CredentialPtr credential, bool createAccount);
    Platform::Async::Task<> RefreshCurrentAccountInfo();
    // A new credential of the provider's kind, linked first when asked, then logged in with; its
    // PlayFabId set, or null (logged) when the link or login failed.
    Platform::Async::Task<CredentialPtr> LoginWithNewCredential(std::unique_ptr<IBackendAuthProvider> provider,
                                                                std::string titleId, bool linkFirst);
    // Logs in with a sign-in token; the session becomes current without being published. A refusal
    // answers null (logged when asked).
    template <class Request, class Call>
    Platform::Async::Task<SessionPtr> RestoreWithToken(std::string titleId, std::string token,
                                                          std::string Request::*tokenMember, Call call, bool logRefusal);
    const Platform::Backend::AuthenticationContext& RequireLogin() const;

    std::shared_ptr<BackendSession> currentSession_;
    Platform::Reactive::ReplaySubject<std::shared_ptr<BackendSession>> onLoggedIn_{1};
    AppleAuth apple_;
};

}  // namespace Orvik::Authentication
