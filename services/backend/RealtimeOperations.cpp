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

// "Host" or "Client"; absent: "Client", the role that grants the least.
RealtimeRole RoleOf(const json& body) {
    auto role = RequestFields::OptionalText(body, "Role", 16).value_or("Client");
    if (role == "Client") return RealtimeRole::Client;
    if (role == "Host") return RealtimeRole::Host;
    throw BackendError(BackendErrorCode::InvalidParams, "Invalid input parameters", {{"Role", {"Role must be Host or Client"}}});
}

// {"RealtimeAppId", "SessionName", "Role"}: a token for the caller into that session in that role.
// The application id names the title's realtime application; there is one, so it is accepted as
// given. A match's room is its host's to register and its other players' to join; for any other
// name any player may ask for either role: a host token registers only a name nobody holds, and
// the host it makes verifies only client tokens.
json GetRealtimeAuthenticationToken(OperationContext& ctx) {
    RequestFields::OptionalText(ctx.body, "RealtimeAppId", RealtimeOperations::kMaxAppIdLength);
    auto session = RequestFields::ByteText(ctx.body, "SessionName", RealtimeOperations::kMaxSessionNameBytes);
    auto role = RoleOf(ctx.body);
    if (auto match = ctx.storage.Matchmaking().FindMatch("", session)) {
        bool host = match->hostPlayerId == ctx.playerId;
        bool allowed = role == RealtimeRole::Host ? host : !host && match->HasPlayer(ctx.playerId);
        if (!allowed) {
            throw BackendError(BackendErrorCode::RealtimeMatchRoleRefused,
                               role == RealtimeRole::Host ? "Only the match's host hosts its room"
                                                          : "Only the match's other players join its room");
        }
    }
    auto lifetime = ctx.options.realtimeTokenLifetime.count();
    auto token = ctx.storage.RealtimeSessions().IssueToken(ctx.playerId, session, role, ctx.now, lifetime);
    return {{"AuthenticationToken", token}, {"TokenExpiration", IsoTime::FormatMillis(ctx.now + lifetime)}};
}

// {"SessionName", "HostKey", "PlayFabId", "AuthenticationToken"}, from the session's host: uses up
// the player's client token for that session and answers the player it was issued to.
json VerifyRealtimeAuthenticationToken(OperationContext& ctx) {
    auto session = RequestFields::ByteText(ctx.body, "SessionName", RealtimeOperations::kMaxSessionNameBytes);
    auto hostKey = RequestFields::Text(ctx.body, "HostKey", kMaxSecretLength);
    auto playerId = RequestFields::Text(ctx.body, "PlayFabId", 100);
    auto token = RequestFields::Text(ctx.body, "AuthenticationToken", kMaxSecretLength);
    auto& sessions = ctx.storage.RealtimeSessions();
    if (!sessions.IsHost(session, hostKey, ctx.now)) {
        throw BackendError(BackendErrorCode::RealtimeSessionNotHosted, "The caller does not host that session");
    }
    if (!sessions.ConsumeToken(token, playerId, session, RealtimeRole::Client, ctx.now)) {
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
