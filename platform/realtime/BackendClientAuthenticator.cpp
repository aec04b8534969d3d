/*
 * Asks the backend whether a connecting client's credentials hold for this session, and turns the
 * answer into a ClientVerification. Missing or non-custom credentials and a failed request end
 * early with a message and without ok set.
 */
#include "platform/realtime/BackendClientAuthenticator.h"

#include "platform/backend/RealtimeAuthenticationAPI.h"

namespace Platform::Realtime {

Platform::Async::Task<ClientVerification> BackendClientAuthenticator::Verify(std::string sessionName,
                                                                             std::string hostKey,
                                                                             AuthenticationValues authentication) {
    ClientVerification verification;
    auto username = authentication.Parameter("username");
    auto token = authentication.Parameter("token");
    // Parameter answers an empty string for an absent key, so a missing credential ends here and
    // costs no backend call.
    if (authentication.AuthType != AuthenticationType::Custom || username.empty() || token.empty()) {
        verification.message = "no custom authentication";
        co_return verification;
    }
    Platform::Backend::VerifyRealtimeAuthenticationTokenRequest request;
    request.SessionName = std::move(sessionName);
    request.HostKey = std::move(hostKey);
    request.PlayFabId = username;
    request.AuthenticationToken = token;
    auto pending = Platform::Backend::RealtimeAuthenticationAPI::VerifyRealtimeAuthenticationToken(std::move(request));
    auto result = co_await pending;
    if (!result.Succeeded()) {
        verification.message = result.Error->GenerateErrorReport();
        co_return verification;
    }
    verification.ok = true;
    // The id comes from the backend's answer, not from the username the client sent.
    verification.userId = result.Result.PlayFabId;
    co_return verification;
}

}  // namespace Platform::Realtime
