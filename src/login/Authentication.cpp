/*
 * Keeps the current backend session and runs the flows that log in, create, restore, link and
 * unlink an account. LoginInternal and RestoreWithToken put a new BackendSession in
 * currentSession_; linking, unlinking and the account refresh need one and throw without it. Only
 * LoginInternal announces the session on onLoggedIn_. The login and link flows hold a Ref to the
 * service and check it after a sign-in or backend call, because the object can be destroyed while
 * they are suspended.
 */
#include "src/login/Authentication.h"

#include "platform/async/CancellationToken.h"
#include "platform/backend/BackendClientAPI.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "src/login/AuthenticationException.h"
#include "src/login/BackendAuthProviderFactory.h"
#include "src/login/BackendLoginRequests.h"
#include "src/login/CredentialRepository.h"
#include "src/login/FacebookAuth.h"
#include "src/login/GoogleAuth.h"

namespace Orvik::Authentication {

using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Backend::BackendClientAPI;
using Platform::Backend::LoginResult;
using Platform::Core::Debug;
using Platform::Core::Ref;

namespace {

constexpr const char* kNotInstantiated = "Authentication is not instantiated.";
constexpr const char* kNotLoggedIn = "You are not logged in";

// A flow that outlives the service ends here rather than touch it.
void RequireAlive(const Ref<Authentication>& self) {
    // Throws a cancellation rather than an ordinary failure, so LoginWithNewCredential can let it
    // through instead of logging it.
    if (!self) throw OperationCanceledException("Authentication was destroyed");
}

// A forced link of a sign-in token to the account; a refusal answers false, with the backend's
// message as an error line.
template <class Request, class Call>
Task<bool> LinkWithToken(Platform::Backend::AuthenticationContext context, std::string token,
                         std::string Request::*tokenMember, Call call) {
    Request request;
    request.AuthenticationContext = std::move(context);
    request.ForceLink = true;
    // The member pointer names the field that takes the token, so one body serves each provider:
    // LinkWithApple fills IdentityToken, LinkWithFacebook AccessToken.
    request.*tokenMember = std::move(token);
    auto pending = call(std::move(request));
    auto answer = co_await pending;
    if (!answer.Error) co_return true;
    Debug::LogError(answer.Error->ErrorMessage);
    co_return false;
}

// The session comes in by value, so a Logout during the call does not take it away. The check sits
// inside the coroutine, so a missing session shows up through the returned task.
template <class Request, class Call>
Task<bool> Unlink(std::shared_ptr<const BackendSession> session, Call call) {
    if (!session) throw AuthenticationException(kNotLoggedIn);
    Request request;
    request.AuthenticationContext = session->AuthenticationContext();
    auto pending = call(std::move(request));
    auto answer = co_await pending;
    co_return answer.Error.has_value();
}

}  // namespace

Authentication::Authentication() = default;

Authentication::~Authentication() = default;

void Authentication::Awake() {
    // A second instance gets only a warning here; the base Awake still runs for it.
    if (Instance() && Instance() != this) Debug::LogWarning("Authentication is already instantiated.");
    UniqueBehaviour::Awake();
}

void Authentication::Update() { apple_.Update(); }

// The reference points into the current session and is good only while that session lives. Callers
// should not hold it across an await; the link flows ask again after the sign-in.
const Platform::Backend::AuthenticationContext& Authentication::RequireLogin() const {
    if (!currentSession_) throw AuthenticationException(kNotLoggedIn);
    return currentSession_->AuthenticationContext();
}

// Not a coroutine, so a missing instance throws at the call itself and not when the task is
// awaited. It logs in to an existing account only, since createAccount is false.
Task<> Authentication::Login(CredentialPtr credential) {
    Authentication* instance = Instance();
    if (!instance) throw AuthenticationException(kNotInstantiated);
    return instance->LoginInternal(std::move(credential), false);
}

// Logs in with the provider that fits the credential. If the provider throws, the previous session
// stays and no event is sent.
Task<> Authentication::LoginInternal(CredentialPtr credential, bool createAccount) {
    Ref<Authentication> self(this);
    auto provider = BackendAuthProviderFactory::CreateFromCredential(credential);
    auto pending = provider->Login(credential, createAccount);
    LoginResult login = co_await pending;
    RequireAlive(self);
    auto session = std::make_shared<BackendSession>(std::move(login));
    // Stored before the event, so a listener that reads the current session finds the new one.
    currentSession_ = session;
    onLoggedIn_.OnNext(session);
}

Task<> Authentication::RefreshAccountInfo() {
    Authentication* instance = Instance();
    if (!instance) throw AuthenticationException(kNotInstantiated);
    return instance->RefreshCurrentAccountInfo();
}

Task<> Authentication::RefreshCurrentAccountInfo() {
    if (!currentSession_) throw AuthenticationException(kNotLoggedIn);
    // The session asked for gets the answer, even when a newer login replaced it meanwhile.
    auto session = currentSession_;
    auto pending = GetAccountInfo(session->BackendId());
    // Nothing of the service is used after the await, only the local session pointer, so no
    // liveness check is needed here.
    session->SetAccountInfo(co_await pending);
}

Task<Platform::Backend::UserAccountInfo> Authentication::GetAccountInfo(std::string playerId) {
    Platform::Backend::GetAccountInfoRequest request;
    request.PlayFabId = std::move(playerId);
    auto pending = BackendClientAPI::GetAccountInfo(std::move(request));
    co_return BackendLoginRequests::Require(co_await pending).AccountInfo;
}

Task<Authentication::CredentialPtr> Authentication::CreateAccount(std::string titleId, bool useCustomId) {
    // A new account whose credential cannot be kept is lost at the next start, which would make
    // yet another one: stop before the backend makes it.
    if (!CredentialRepository::CanStore()) {
        Debug::LogError("[Authentication] The secure store cannot be written (data folder " +
                        Platform::Core::Application::persistentDataPath() +
                        "): no account is created, since its credential could not be kept");
        // A finished task with null, the same answer as a failed login; the log line is what tells
        // the two apart.
        return Platform::Async::FromResult<CredentialPtr>(nullptr);
    }
    // useCustomId forces the custom id provider; otherwise the factory chooses one.
    auto provider = useCustomId ? BackendAuthProviderFactory::CreateCustomIdAuthProvider() : BackendAuthProviderFactory::Create();
    return LoginWithNewCredential(std::move(provider), std::move(titleId), false);
}

// Links a fresh credential to an account and then logs in with it, so a successful call also
// replaces the current session and sends the login event.
Task<Authentication::CredentialPtr> Authentication::LinkNewCredential(std::string titleId) {
    return LoginWithNewCredential(BackendAuthProviderFactory::Create(), std::move(titleId), true);
}

// Serves CreateAccount and LinkNewCredential. With linkFirst false the login may create the
// account; with linkFirst true the credential is linked first and the login runs with
// createAccount false. A failed link therefore ends the flow before any login.
Task<Authentication::CredentialPtr> Authentication::LoginWithNewCredential(std::unique_ptr<IBackendAuthProvider> provider,
                                                                           std::string titleId, bool linkFirst) {
    Ref<Authentication> self(this);
    // Outside the try block: a failure to make the credential reaches the caller, while an
    // ordinary failure to link or log in is logged and answered with null.
    auto credential = provider->CreateNewCredential(titleId);
    try {
        if (linkFirst) {
            auto linking = provider->Link(credential);
            co_await linking;
            RequireAlive(self);
        }
        // A new account is created only when nothing was linked.
        auto login = LoginInternal(credential, !linkFirst);
        co_await login;
        // The account's id is known only after the login, so the credential is completed here
        // before it is handed back.
        credential->PlayFabId = currentSession_->BackendId();
        co_return credential;
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        Debug::Log(e.what());
    }
    co_return nullptr;
}

// Logs in to an existing account with a provider's token. tokenMember picks the request field, and
// logRefusal decides whether a refusal writes an error line.
template <class Request, class Call>
Task<Authentication::SessionPtr> Authentication::RestoreWithToken(std::string titleId, std::string token,
                                                                     std::string Request::*tokenMember, Call call,
                                                                     bool logRefusal) {
    Ref<Authentication> self(this);
    Request request;
    request.TitleId = titleId;
    // A token that belongs to no account is refused rather than given a new, empty account.
    request.CreateAccount = false;
    request.InfoRequestParameters = BackendLoginRequests::AccountInfoOnly();
    request.*tokenMember = std::move(token);
    auto pending = call(std::move(request));
    auto answer = co_await pending;
    RequireAlive(self);
    if (answer.Error) {
        if (logRefusal) Debug::LogError(answer.Error->ErrorMessage);
        // A refusal leaves the session that was current before in place.
        co_return nullptr;
    }
    // Unlike LoginInternal, this sends no login event; callers work with the returned session.
    currentSession_ = std::make_shared<BackendSession>(std::move(answer.Result));
    co_return currentSession_;
}

// Drops the session here and the credentials the backend client holds. A flow that copied the
// session pointer keeps its own copy.
void Authentication::Logout() {
    currentSession_.reset();
    BackendClientAPI::ForgetAllCredentials();
}

Task<bool> Authentication::LinkWithFacebook() {
    Ref<Authentication> self(this);
    // Checked before the sign-in, so that a player without a session is not asked to sign in for
    // nothing.
    RequireLogin();
    auto signIn = FacebookAuth::SignIn();
    auto token = co_await signIn;
    RequireAlive(self);
    if (!token) co_return false;
    // The session is read again because it may have been replaced or dropped during the sign-in;
    // the link goes to the account current now.
    auto link = LinkWithToken(RequireLogin(), *token, &Platform::Backend::LinkFacebookAccountRequest::AccessToken,
                              BackendClientAPI::LinkFacebookAccount);
    co_return co_await link;
}

// Needs no session beforehand. Null means either that the sign-in gave no token or that the
// backend refused it.
Task<Authentication::SessionPtr> Authentication::LoginWithFacebook(std::string titleId) {
    Ref<Authentication> self(this);
    auto signIn = FacebookAuth::SignIn();
    auto token = co_await signIn;
    RequireAlive(self);
    if (!token) co_return nullptr;
    auto restore = RestoreWithToken(std::move(titleId), *token, &Platform::Backend::LoginWithFacebookRequest::AccessToken,
                                    BackendClientAPI::LoginWithFacebook, true);
    co_return co_await restore;
}

Task<bool> Authentication::LinkWithApple() {
    Ref<Authentication> self(this);
    RequireLogin();
    // Throws where the platform has no Sign in with Apple; a sign-in that merely fails gives no
    // token and ends in false.
    auto signIn = apple_.SignIn();
    auto token = co_await signIn;
    RequireAlive(self);
    if (!token) co_return false;
    auto link = LinkWithToken(RequireLogin(), *token, &Platform::Backend::LinkAppleRequest::IdentityToken,
                              BackendClientAPI::LinkApple);
    co_return co_await link;
}

Task<Authentication::SessionPtr> Authentication::LoginWithApple(std::string titleId) {
    Ref<Authentication> self(this);
    auto signIn = apple_.SignIn();
    auto token = co_await signIn;
    RequireAlive(self);
    // Ends before any backend request, so the current session is untouched.
    if (!token) co_return nullptr;
    auto restore = RestoreWithToken(std::move(titleId), *token, &Platform::Backend::LoginWithAppleRequest::IdentityToken,
                                    BackendClientAPI::LoginWithApple, true);
    co_return co_await restore;
}

// The Google sign-in gives a plain code rather than an optional, so there is no empty case to
// test.
Task<bool> Authentication::LinkWithGoogle(std::string webClientId) {
    Ref<Authentication> self(this);
    auto signIn = GoogleAuth::SignIn(std::move(webClientId));
    auto code = co_await signIn;
    RequireAlive(self);
    // No session check before the sign-in: without one the link request cannot be built.
    auto link = LinkWithToken(RequireLogin(), code, &Platform::Backend::LinkGoogleAccountRequest::ServerAuthCode,
                              BackendClientAPI::LinkGoogleAccount);
    co_return co_await link;
}

Task<Authentication::SessionPtr> Authentication::LoginWithGoogle(std::string titleId, std::string webClientId) {
    Ref<Authentication> self(this);
    auto signIn = GoogleAuth::SignIn(std::move(webClientId));
    auto code = co_await signIn;
    RequireAlive(self);
    // A refused Google login is not logged.
    auto restore = RestoreWithToken(std::move(titleId), code, &Platform::Backend::LoginWithGoogleAccountRequest::ServerAuthCode,
                                    BackendClientAPI::LoginWithGoogleAccount, false);
    co_return co_await restore;
}

// Calls only the Google logout; currentSession_ is left to Logout.
void Authentication::LogoutWithGoogle(const std::string& webClientId) { GoogleAuth::Logout(webClientId); }

// The unlink methods pass a copy of the session pointer and differ only in request type and
// backend call.
Task<bool> Authentication::UnlinkWithApple() {
    return Unlink<Platform::Backend::UnlinkAppleRequest>(currentSession_, BackendClientAPI::UnlinkApple);
}

Task<bool> Authentication::UnlinkWithFacebook() {
    return Unlink<Platform::Backend::UnlinkFacebookAccountRequest>(currentSession_, BackendClientAPI::UnlinkFacebookAccount);
}

Task<bool> Authentication::UnlinkWithGoogle() {
    return Unlink<Platform::Backend::UnlinkGoogleAccountRequest>(currentSession_, BackendClientAPI::UnlinkGoogleAccount);
}

// The request carries only the session's authentication context; no device id is set here.
Task<bool> Authentication::UnlinkIosDeviceInfo() {
    return Unlink<Platform::Backend::UnlinkIOSDeviceIdRequest>(currentSession_, BackendClientAPI::UnlinkIOSDeviceId);
}

Task<bool> Authentication::UnlinkAndroidDeviceInfo() {
    return Unlink<Platform::Backend::UnlinkAndroidDeviceIdRequest>(currentSession_, BackendClientAPI::UnlinkAndroidDeviceId);
}

}  // namespace Orvik::Authentication
