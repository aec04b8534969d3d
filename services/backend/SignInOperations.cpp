#include "services/backend/SignInOperations.h"

#include <nlohmann/json.hpp>

#include "services/backend/AccountOperations.h"
#include "services/backend/BackendError.h"
#include "services/backend/BackendServiceOptions.h"
#include "services/backend/BackendStorage.h"
#include "services/backend/RequestFields.h"

namespace Orvik::Services::Backend {
namespace {

using Identity::IdentityRefusal;
using Identity::SignInPlatform;
using nlohmann::json;

// Longer than any token the provider issues.
constexpr std::size_t kMaxTokenLength = 4096;

struct SignInKind {
    SignInPlatform platform;
    LinkedIdKind kind;
    const char* tokenField;
};

constexpr SignInKind kApple{SignInPlatform::Apple, LinkedIdKind::Apple, "IdentityToken"};
constexpr SignInKind kGoogle{SignInPlatform::Google, LinkedIdKind::Google, "ServerAuthCode"};
constexpr SignInKind kFacebook{SignInPlatform::Facebook, LinkedIdKind::Facebook, "AccessToken"};

// The platform's user the token proves; a refused token refuses the request. A token the
// platform issued to another client (another title's app) proves nothing here. The token itself
// never goes into an answer or a log line.
std::string VerifiedSubject(OperationContext& ctx, const SignInKind& kind, const std::string& token) {
    if (!ctx.options.identityVerifier) {
        throw BackendError(BackendErrorCode::SignInUnavailable, "No identity provider verifies sign-in tokens here");
    }
    std::string platform(Identity::SignInPlatformName(kind.platform));
    auto clientId = ctx.storage.Title().SignInClientId(platform);
    if (!clientId) {
        throw BackendError(BackendErrorCode::SignInUnavailable, "The title has no " + platform + " client id");
    }
    auto verification = ctx.options.identityVerifier->Verify(kind.platform, token);
    if (verification.Verified()) {
        if (verification.identity->audience == *clientId) return verification.identity->subject;
        throw BackendError(BackendErrorCode::InvalidSignInToken, "The sign-in token was issued to another client",
                           {{kind.tokenField, {"issued to another client"}}});
    }
    auto code = verification.refusal == IdentityRefusal::Expired ? BackendErrorCode::SignInTokenExpired
                                                                 : BackendErrorCode::InvalidSignInToken;
    throw BackendError(code, verification.message, {{kind.tokenField, {"refused by the identity provider"}}});
}

json Login(OperationContext& ctx, const SignInKind& kind) {
    auto token = RequestFields::Text(ctx.body, kind.tokenField, kMaxTokenLength);
    return AccountOperations::Login(ctx, kind.kind, nullptr, [&] { return VerifiedSubject(ctx, kind, token); });
}

json Link(OperationContext& ctx, const SignInKind& kind) {
    auto token = RequestFields::Text(ctx.body, kind.tokenField, kMaxTokenLength);
    bool force = RequestFields::Bool(ctx.body, "ForceLink", false);
    ctx.storage.Accounts().Link(ctx.playerId, kind.kind, VerifiedSubject(ctx, kind, token), force);
    return json::object();
}

json Unlink(OperationContext& ctx, const SignInKind& kind) {
    ctx.storage.Accounts().Unlink(ctx.playerId, kind.kind);
    return json::object();
}

}  // namespace

void SignInOperations::Register(BackendOperationTable& table) {
    auto none = OperationAuth::None;
    auto session = OperationAuth::SessionTicket;
    table["LoginWithApple"] = {none, [](OperationContext& c) { return Login(c, kApple); }};
    table["LoginWithGoogleAccount"] = {none, [](OperationContext& c) { return Login(c, kGoogle); }};
    table["LoginWithFacebook"] = {none, [](OperationContext& c) { return Login(c, kFacebook); }};
    table["LinkApple"] = {session, [](OperationContext& c) { return Link(c, kApple); }};
    table["LinkGoogleAccount"] = {session, [](OperationContext& c) { return Link(c, kGoogle); }};
    table["LinkFacebookAccount"] = {session, [](OperationContext& c) { return Link(c, kFacebook); }};
    table["UnlinkApple"] = {session, [](OperationContext& c) { return Unlink(c, kApple); }};
    table["UnlinkGoogleAccount"] = {session, [](OperationContext& c) { return Unlink(c, kGoogle); }};
    table["UnlinkFacebookAccount"] = {session, [](OperationContext& c) { return Unlink(c, kFacebook); }};
}

}  // namespace Orvik::Services::Backend
