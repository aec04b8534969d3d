#pragma once
#include <optional>
#include <string>

#include "platform/backend/AuthenticationContext.h"

namespace Platform::Backend {

// A token for the caller into one realtime session. The request runs as its authentication context,
// which it needs (there is no fallback to the process's login). Holds a secret: never log it.
struct GetRealtimeAuthenticationTokenRequest : AuthenticatedRequest {
    std::string RealtimeAppId;
    std::string SessionName;
    // "Host" registers the session with the directory, "Client" (also when empty) finds and joins it.
    std::string Role;
};

struct GetRealtimeAuthenticationTokenResult {
    std::string AuthenticationToken;  // short-lived, used up by the session's host
    std::optional<DateTime> TokenExpiration;
};

// The session's host asks who a token lets in; the answer uses the token up. Needs no login: the
// host key of the session's registration proves the caller hosts it.
struct VerifyRealtimeAuthenticationTokenRequest {
    std::string SessionName;
    std::string HostKey;
    std::string PlayFabId;  // the player the client says it is
    std::string AuthenticationToken;
};

struct VerifyRealtimeAuthenticationTokenResult {
    std::string PlayFabId;
};

}  // namespace Platform::Backend
