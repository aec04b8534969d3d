#include "src/login/Authentication.h"

#include "platform/async/CancellationToken.h"
#include "platform/backend/BackendClientAPI.h"
#include "platform/core/Debug.h"
#include "src/login/AuthenticationException.h"
#include "src/login/BackendAuthProviderFactory.h"
#include "src/login/BackendLoginRequests.h"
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
    if (!self) throw OperationCanceledException("Authentication was destroyed");
}

// A sign-in login or link: only the account info, no account created.
template <class Request>
Request SignInLogin(const std::string& titleId) {
    Request request;
    request.TitleId = titleId;
    request.CreateAccount = false;
    request.InfoRequestParameters = BackendLoginRequests::AccountInfoOnly();
    return request;
}

template <class Request>
Request SignInLink(const Platform::Backend::AuthenticationContext& context) {
    Request request;
    request.AuthenticationContext = context;
    request.ForceLink = true;
    return request;
}

// A refused link answers false, with the backend's message as an error line.
bool Linked(const Platform::Backend::BackendResult<Platform::Backend::EmptyResponse>& answer) {
    if (!answer.Error) return true;
    Debug::LogError(answer.Error->ErrorMessage);
    return false;
}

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
    if (Instance() && Instance() != this) Debug::LogWarning("Authentication is already instantiated.");
    UniqueBehaviour::Awake();
}

void Authentication::Update() { apple_.Update(); }

void Authentication::OnDestroy() { UniqueBehaviour::OnDestroy(); }

const Platform::Backend::AuthenticationContext& Authentication::RequireLogin() const {
    if (!currentSession_) throw AuthenticationException(kNotLoggedIn);
    return currentSession_->AuthenticationContext();
}

Task<> Authentication::Login(CredentialPtr credential) {
    Authentication* instance = Instance();
    if (!instance) throw AuthenticationException(kNotInstantiated);
    return instance->LoginInternal(std::move(credential), false);
}

Task<> Authentication::LoginInternal(CredentialPtr credential, bool createAccount) {
    Ref<Authentication> self(this);
    auto provider = BackendAuthProviderFactory::CreateFromCredential(credential);
    auto pending = provider->Login(credential, createAccount);
    LoginResult login = co_await pending;
    RequireAlive(self);
    auto session = std::make_shared<BackendSession>(std::move(login));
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
    session->SetAccountInfo(co_await pending);
}

Task<Platform::Backend::UserAccountInfo> Authentication::GetAccountInfo(std::string playerId) {
    Platform::Backend::GetAccountInfoRequest request;
    request.PlayFabId = std::move(playerId);
    auto pending = BackendClientAPI::GetAccountInfo(std::move(request));
    co_return BackendLoginRequests::Require(co_await pending).AccountInfo;
}

Task<Authentication::CredentialPtr> Authentication::CreateAccount(std::string titleId, bool useCustomId) {
    Ref<Authentication> self(this);
    auto provider = useCustomId ? BackendAuthProviderFactory::CreateCustomIdAuthProvider() : BackendAuthProviderFactory::Create();
    auto credential = provider->CreateNewCredential(titleId);
    try {
        auto pending = LoginInternal(credential, true);
        co_await pending;
        credential->PlayFabId = currentSession_->BackendId();
        co_return credential;
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        Debug::Log(e.what());
    }
    co_return nullptr;
}

Task<Authentication::CredentialPtr> Authentication::LinkNewCredential(std::string titleId) {
    Ref<Authentication> self(this);
    auto provider = BackendAuthProviderFactory::Create();
    auto credential = provider->CreateNewCredential(titleId);
    try {
        auto linking = provider->Link(credential);
        co_await linking;
        RequireAlive(self);
        auto login = LoginInternal(credential, false);
        co_await login;
        credential->PlayFabId = currentSession_->BackendId();
        co_return credential;
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        Debug::Log(e.what());
    }
    co_return nullptr;
}

Task<Authentication::CredentialPtr> Authentication::TakeOverSignInLogin(LoginResult login, std::string titleId) {
    currentSession_ = std::make_shared<BackendSession>(std::move(login));
    return LinkNewCredential(std::move(titleId));
}

Task<bool> Authentication::LinkWithFacebook() {
    Ref<Authentication> self(this);
    RequireLogin();
    auto signIn = FacebookAuth::SignIn();
    auto token = co_await signIn;
    RequireAlive(self);
    if (!token) co_return false;
    auto request = SignInLink<Platform::Backend::LinkFacebookAccountRequest>(RequireLogin());
    request.AccessToken = *token;
    auto pending = BackendClientAPI::LinkFacebookAccount(std::move(request));
    co_return Linked(co_await pending);
}

Task<Authentication::CredentialPtr> Authentication::LoginWithFacebook(std::string titleId) {
    Ref<Authentication> self(this);
    auto signIn = FacebookAuth::SignIn();
    auto token = co_await signIn;
    if (!token) co_return nullptr;
    auto request = SignInLogin<Platform::Backend::LoginWithFacebookRequest>(titleId);
    request.AccessToken = *token;
    auto pending = BackendClientAPI::LoginWithFacebook(std::move(request));
    auto answer = co_await pending;
    RequireAlive(self);
    if (answer.Error) {
        Debug::LogError(answer.Error->ErrorMessage);
        co_return nullptr;
    }
    auto takeOver = TakeOverSignInLogin(std::move(answer.Result), titleId);
    co_return co_await takeOver;
}

Task<bool> Authentication::LinkWithApple() {
    Ref<Authentication> self(this);
    RequireLogin();
    auto signIn = apple_.SignIn();
    auto token = co_await signIn;
    RequireAlive(self);
    if (!token) co_return false;
    auto request = SignInLink<Platform::Backend::LinkAppleRequest>(RequireLogin());
    request.IdentityToken = *token;
    auto pending = BackendClientAPI::LinkApple(std::move(request));
    co_return Linked(co_await pending);
}

Task<Authentication::CredentialPtr> Authentication::LoginWithApple(std::string titleId) {
    Ref<Authentication> self(this);
    auto signIn = apple_.SignIn();
    auto token = co_await signIn;
    if (!token) co_return nullptr;
    auto request = SignInLogin<Platform::Backend::LoginWithAppleRequest>(titleId);
    request.IdentityToken = *token;
    auto pending = BackendClientAPI::LoginWithApple(std::move(request));
    auto answer = co_await pending;
    RequireAlive(self);
    if (answer.Error) {
        Debug::LogError(answer.Error->ErrorMessage);
        co_return nullptr;
    }
    auto takeOver = TakeOverSignInLogin(std::move(answer.Result), titleId);
    co_return co_await takeOver;
}

Task<bool> Authentication::LinkWithGoogle(std::string webClientId) {
    Ref<Authentication> self(this);
    auto signIn = GoogleAuth::SignIn(std::move(webClientId));
    auto code = co_await signIn;
    RequireAlive(self);
    // No session check before the sign-in: without one the link request cannot be built.
    auto request = SignInLink<Platform::Backend::LinkGoogleAccountRequest>(RequireLogin());
    request.ServerAuthCode = code;
    auto pending = BackendClientAPI::LinkGoogleAccount(std::move(request));
    co_return Linked(co_await pending);
}

Task<Authentication::CredentialPtr> Authentication::LoginWithGoogle(std::string titleId, std::string webClientId) {
    Ref<Authentication> self(this);
    auto signIn = GoogleAuth::SignIn(std::move(webClientId));
    auto code = co_await signIn;
    auto request = SignInLogin<Platform::Backend::LoginWithGoogleAccountRequest>(titleId);
    request.ServerAuthCode = code;
    auto pending = BackendClientAPI::LoginWithGoogleAccount(std::move(request));
    auto answer = co_await pending;
    RequireAlive(self);
    if (answer.Error) co_return nullptr;
    auto takeOver = TakeOverSignInLogin(std::move(answer.Result), titleId);
    co_return co_await takeOver;
}

void Authentication::LogoutWithGoogle(const std::string& webClientId) { GoogleAuth::Logout(webClientId); }

Task<bool> Authentication::UnlinkWithApple() {
    return Unlink<Platform::Backend::UnlinkAppleRequest>(currentSession_, BackendClientAPI::UnlinkApple);
}

Task<bool> Authentication::UnlinkWithFacebook() {
    return Unlink<Platform::Backend::UnlinkFacebookAccountRequest>(currentSession_, BackendClientAPI::UnlinkFacebookAccount);
}

Task<bool> Authentication::UnlinkWithGoogle() {
    return Unlink<Platform::Backend::UnlinkGoogleAccountRequest>(currentSession_, BackendClientAPI::UnlinkGoogleAccount);
}

Task<bool> Authentication::UnlinkIosDeviceInfo() {
    return Unlink<Platform::Backend::UnlinkIOSDeviceIdRequest>(currentSession_, BackendClientAPI::UnlinkIOSDeviceId);
}

Task<bool> Authentication::UnlinkAndroidDeviceInfo() {
    return Unlink<Platform::Backend::UnlinkAndroidDeviceIdRequest>(currentSession_, BackendClientAPI::UnlinkAndroidDeviceId);
}

}  // namespace Orvik::Authentication
