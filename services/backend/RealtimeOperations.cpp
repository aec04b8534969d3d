#include "services/backend/RealtimeOperations.h"

#include <nlohmann/json.hpp>

#include "services/backend/BackendError.h"
#include "services/backend/BackendServiceOptions.h"
#include "services/backend/BackendStorage.h"
#include "services/backend/IsoTime.h"
#include "services/backend/RequestFields.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxSecretLength = 256;

// {"RealtimeAppId", "SessionName"}: a token for the caller into that session. The application id
// names the title's realtime application; there is one, so it is accepted as given.
json GetRealtimeAuthenticationToken(OperationContext& ctx) {
    RequestFields::OptionalText(ctx.body, "RealtimeAppId", RealtimeOperations::kMaxAppIdLength);
    auto session = RequestFields::ByteText(ctx.body, "SessionName", RealtimeOperations::kMaxSessionNameBytes);
    auto lifetime = ctx.options.realtimeTokenLifetime.count();
    auto token = ctx.storage.RealtimeSessions().IssueToken(ctx.playerId, session, ctx.now, lifetime);
    return {{"AuthenticationToken", token}, {"TokenExpiration", IsoTime::FormatMillis(ctx.now + lifetime)}};
}

// {"SessionName", "HostKey", "PlayFabId", "AuthenticationToken"}, from the session's host: uses up
// the player's token for that session and answers the player it was issued to.
json VerifyRealtimeAuthenticationToken(OperationContext& ctx) {
    auto session = RequestFields::ByteText(ctx.body, "SessionName", RealtimeOperations::kMaxSessionNameBytes);
    auto hostKey = RequestFields::Text(ctx.body, "HostKey", kMaxSecretLength);
    auto playerId = RequestFields::Text(ctx.body, "PlayFabId", 100);
    auto token = RequestFields::Text(ctx.body, "AuthenticationToken", kMaxSecretLength);
    auto& sessions = ctx.storage.RealtimeSessions();
    if (!sessions.IsHost(session, hostKey, ctx.now)) {
        throw BackendError(BackendErrorCode::RealtimeSessionNotHosted, "The caller does not host that session");
    }
    if (!sessions.ConsumeToken(token, playerId, session, ctx.now)) {
        throw BackendError(BackendErrorCode::RealtimeTokenInvalid, "The realtime token is not valid for that session");
    }
    sessions.AddPlayer(session, playerId);
    return {{"PlayFabId", playerId}};
}

}  // namespace

void RealtimeOperations::Register(BackendOperationTable& table) {
    table["GetRealtimeAuthenticationToken"] = {OperationAuth::SessionTicket, GetRealtimeAuthenticationToken};
    table["VerifyRealtimeAuthenticationToken"] = {OperationAuth::None, VerifyRealtimeAuthenticationToken};
}

}  // namespace Orvik::Services::Backend
