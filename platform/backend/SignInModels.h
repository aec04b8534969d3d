/*
 * Plain records for logging in with, linking and unlinking Apple, Google and Facebook accounts.
 * Logins extend LoginRequestBase, while link and unlink requests extend AuthenticatedRequest
 * because they act on a player who is already logged in.
 */
#pragma once
#include <optional>
#include <string>

#include "platform/backend/AuthenticationContext.h"
#include "platform/backend/LoginModels.h"

namespace Platform::Backend {

// Logins with a sign-in platform's token; the backend verifies it with the platform first.
struct LoginWithAppleRequest : LoginRequestBase {
    std::string IdentityToken;
};

struct LoginWithGoogleAccountRequest : LoginRequestBase {
    std::string ServerAuthCode;
};

struct LoginWithFacebookRequest : LoginRequestBase {
    std::string AccessToken;
};

struct LinkAppleRequest : AuthenticatedRequest {
    std::string IdentityToken;
    // Optional, so that unset stays distinct from an explicit false.
    std::optional<bool> ForceLink;
};

struct LinkGoogleAccountRequest : AuthenticatedRequest {
    std::string ServerAuthCode;
    std::optional<bool> ForceLink;
};

struct LinkFacebookAccountRequest : AuthenticatedRequest {
    std::string AccessToken;
    std::optional<bool> ForceLink;
};

// The inherited authentication context says whose link to remove.
struct UnlinkAppleRequest : AuthenticatedRequest {};
struct UnlinkGoogleAccountRequest : AuthenticatedRequest {};
struct UnlinkFacebookAccountRequest : AuthenticatedRequest {};

}  // namespace Platform::Backend
