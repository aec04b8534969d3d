/*
 * Issues and checks realtime session tokens through two coroutines that build a JSON body, await
 * BackendCall::Send and pass the raw answer to Read. Read hands an error on unchanged, or applies
 * a reader and turns its exceptions into a failure. The two calls differ in identity: fetching a
 * token uses the session ticket of the request's context, verifying one sends no login.
 */
#include <nlohmann/json.hpp>

#include "platform/backend/RealtimeAuthenticationAPI.h"

#include "platform/backend/BackendCall.h"
#include "platform/backend/BackendJson.h"

namespace Platform::Backend {
namespace {

using nlohmann::json;

template <class T>
BackendResult<T> Read(const char* operation, BackendResult<json> raw, T (*read)(const json&)) {
    if (raw.Error) return BackendResult<T>::Failure(std::move(*raw.Error));
    try {
        return BackendResult<T>::Success(read(raw.Result));
    } catch (const std::exception& e) {
        return BackendResult<T>::Failure(BackendError::Unreadable(operation, 200, e.what()));
    }
}

// The token is required: at() throws when it is absent, and Read reports the answer as unreadable.
GetRealtimeAuthenticationTokenResult ReadToken(const json& data) {
    GetRealtimeAuthenticationTokenResult result;
    result.AuthenticationToken = data.at("AuthenticationToken").get<std::string>();
    // The expiration is optional: an absent, null or non-text value leaves it unset and the token
    // is still returned.
    if (auto it = data.find("TokenExpiration"); it != data.end() && it->is_string()) {
        result.TokenExpiration = ParseIsoDateTime(it->get<std::string>());
    }
    return result;
}

VerifyRealtimeAuthenticationTokenResult ReadVerification(const json& data) {
    return VerifyRealtimeAuthenticationTokenResult{data.at("PlayFabId").get<std::string>()};
}

}  // namespace

RealtimeAuthenticationAPI::Call<GetRealtimeAuthenticationTokenResult>
RealtimeAuthenticationAPI::GetRealtimeAuthenticationToken(GetRealtimeAuthenticationTokenRequest request) {
    constexpr const char* operation = "GetRealtimeAuthenticationToken";
    json body = {{"SessionName", request.SessionName}};
    // Empty texts are left out of the body instead of being sent as "".
    if (!request.RealtimeAppId.empty()) body["RealtimeAppId"] = request.RealtimeAppId;
    if (!request.Role.empty()) body["Role"] = request.Role;
    auto pending = BackendCall::Send(operation, [body] { return body; }, CallAuth::SessionTicket,
                                     request.AuthenticationContext.value_or(AuthenticationContext{}));
    auto raw = co_await pending;
    co_return Read(operation, std::move(raw), &ReadToken);
}

RealtimeAuthenticationAPI::Call<VerifyRealtimeAuthenticationTokenResult>
RealtimeAuthenticationAPI::VerifyRealtimeAuthenticationToken(VerifyRealtimeAuthenticationTokenRequest request) {
    constexpr const char* operation = "VerifyRealtimeAuthenticationToken";
    json body = {{"SessionName", request.SessionName},
                 {"HostKey", request.HostKey},
                 {"PlayFabId", request.PlayFabId},
                 {"AuthenticationToken", request.AuthenticationToken}};
    // The host key in the body stands in for a login, so an empty context is passed.
    auto pending = BackendCall::Send(operation, [body] { return body; }, CallAuth::None, AuthenticationContext{});
    auto raw = co_await pending;
    co_return Read(operation, std::move(raw), &ReadVerification);
}

}  // namespace Platform::Backend
