/*
 * Keeps realtime tokens, session registrations and session players in three SQLite tables, with
 * the caller passing in the current time. A secret leaves this class once, as the return value of
 * IssueToken or Register; afterwards the caller presents it and its digest is compared with the
 * stored one. Tokens and leases share one rule for time: they are live while their end is greater
 * than now. Session methods build on Find and IsHost, which both ignore lapsed leases.
 */
#include "services/backend/RealtimeSessionStore.h"

#include "services/backend/SecureTokens.h"
#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {
namespace {

constexpr std::size_t kMaxSecretLength = 256;

const char* RoleText(RealtimeRole role) { return role == RealtimeRole::Host ? "host" : "client"; }

}  // namespace

std::string RealtimeSessionStore::IssueToken(const std::string& playerId, const std::string& sessionName,
                                             RealtimeRole role, std::int64_t now, std::int64_t lifetimeMillis) {
    // Expired rows go first, so the cap below counts live tokens only.
    db_.Prepare("DELETE FROM realtime_tokens WHERE player_id = ?1 AND expires_at <= ?2").BindAll(playerId, now).Run();
    // Skips the newest 15 tokens and deletes the rest, leaving room for the one inserted next:
    // with 16 live, one is deleted and the insert makes 16 again. SQLite needs a LIMIT before
    // OFFSET, and -1 means no limit; rowid settles equal expiry times.
    db_.Prepare(
           "DELETE FROM realtime_tokens WHERE digest IN (SELECT digest FROM realtime_tokens WHERE player_id = ?1 "
           "ORDER BY expires_at DESC, rowid DESC LIMIT -1 OFFSET ?2)")
        .BindAll(playerId, kMaxLiveTokensPerPlayer - 1)
        .Run();
    auto secret = SecureTokens::NewSecret();
    db_.Prepare(
           "INSERT INTO realtime_tokens (digest, player_id, session_name, expires_at, role) VALUES (?1, ?2, ?3, ?4, ?5)")
        .BindAll(SecureTokens::Digest(secret), playerId, sessionName, now + lifetimeMillis, RoleText(role))
        .Run();
    // The plain secret exists only here; the table holds its digest, so a lost token cannot be
    // read back.
    return secret;
}

bool RealtimeSessionStore::CheckToken(std::string_view secret, const std::string& playerId,
                                      const std::string& sessionName, RealtimeRole role, std::int64_t now) {
    // Bounds the text before it is hashed.
    if (secret.empty() || secret.size() > kMaxSecretLength) return false;
    auto digest = SecureTokens::Digest(secret);
    auto stmt = db_.Prepare(
        "SELECT digest, player_id, session_name, expires_at, role FROM realtime_tokens WHERE digest = ?1");
    stmt.Bind(1, digest);
    if (!stmt.Step() || !SecureTokens::ConstantTimeEquals(stmt.Text(0), digest)) return false;
    // A known secret is not enough: player, session and role must match too. A token with
    // expires_at 1000 holds at 999 and no longer at 1000.
    return stmt.Text(1) == playerId && stmt.Text(2) == sessionName && stmt.Int(3) > now && stmt.Text(4) == RoleText(role);
}

bool RealtimeSessionStore::ConsumeToken(std::string_view secret, const std::string& playerId,
                                        const std::string& sessionName, RealtimeRole role, std::int64_t now) {
    // A mismatch returns before the delete, so presenting a token for the wrong session or role
    // does not use it up.
    if (!CheckToken(secret, playerId, sessionName, role, now)) return false;
    db_.Prepare("DELETE FROM realtime_tokens WHERE digest = ?1").Bind(1, SecureTokens::Digest(secret)).Run();
    return true;
}

std::optional<RealtimeSessionRecord> RealtimeSessionStore::Find(const std::string& sessionName, std::int64_t now) {
    auto stmt = db_.Prepare(
        "SELECT session_name, host_player_id, address, lease_until FROM realtime_sessions WHERE session_name = ?1 "
        "AND lease_until > ?2");
    stmt.BindAll(sessionName, now);
    if (!stmt.Step()) return std::nullopt;
    return RealtimeSessionRecord{stmt.Text(0), stmt.Text(1), stmt.Text(2), stmt.Int(3)};
}

std::optional<std::string> RealtimeSessionStore::Register(const std::string& sessionName,
                                                          const std::string& hostPlayerId, const std::string& address,
                                                          std::int64_t now, std::int64_t leaseMillis) {
    // The host itself is refused as well while its lease runs; it extends the lease with Refresh.
    if (Find(sessionName, now)) return std::nullopt;
    // A row still found under this name has lapsed, as Find returned none. It is removed before
    // the new one is inserted.
    db_.Prepare("DELETE FROM realtime_sessions WHERE session_name = ?1").Bind(1, sessionName).Run();
    auto key = SecureTokens::NewSecret();
    db_.Prepare(
           "INSERT INTO realtime_sessions (session_name, host_player_id, host_key_digest, address, registered_at, "
           "lease_until) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .BindAll(sessionName, hostPlayerId, SecureTokens::Digest(key), address, now, now + leaseMillis)
        .Run();
    // HasPlayer reads only the players table, so the host needs a row there too.
    AddPlayer(sessionName, hostPlayerId);
    return key;
}

bool RealtimeSessionStore::IsHost(const std::string& sessionName, std::string_view hostKey, std::int64_t now) {
    if (hostKey.empty() || hostKey.size() > kMaxSecretLength) return false;
    auto stmt = db_.Prepare(
        "SELECT host_key_digest FROM realtime_sessions WHERE session_name = ?1 AND lease_until > ?2");
    stmt.BindAll(sessionName, now);
    return stmt.Step() && SecureTokens::ConstantTimeEquals(stmt.Text(0), SecureTokens::Digest(hostKey));
}

bool RealtimeSessionStore::Refresh(const std::string& sessionName, std::string_view hostKey, std::int64_t now,
                                   std::int64_t leaseMillis) {
    // A lapsed lease cannot be revived, even with the right key; the name has to be registered
    // again.
    if (!IsHost(sessionName, hostKey, now)) return false;
    // The lease is counted from now, not added to its old end: at 1000 with 500 it ends at 1500.
    db_.Prepare("UPDATE realtime_sessions SET lease_until = ?2 WHERE session_name = ?1")
        .BindAll(sessionName, now + leaseMillis)
        .Run();
    return true;
}

// Unlike IsHost this ignores the lease, so a host can still remove its lapsed registration. Once
// another host has replaced it, the stored digest belongs to a new key and the old key fails.
bool RealtimeSessionStore::Unregister(const std::string& sessionName, std::string_view hostKey) {
    auto stmt = db_.Prepare("SELECT host_key_digest FROM realtime_sessions WHERE session_name = ?1");
    stmt.Bind(1, sessionName);
    // The order matters: Step has to find a row before Text(0) is read.
    if (hostKey.empty() || hostKey.size() > kMaxSecretLength || !stmt.Step() ||
        !SecureTokens::ConstantTimeEquals(stmt.Text(0), SecureTokens::Digest(hostKey))) {
        return false;
    }
    db_.Prepare("DELETE FROM realtime_sessions WHERE session_name = ?1").Bind(1, sessionName).Run();
    return true;
}

// Does not check that the session is live; that is left to the caller. OR IGNORE skips a row that
// would break a uniqueness constraint instead of failing.
void RealtimeSessionStore::AddPlayer(const std::string& sessionName, const std::string& playerId) {
    db_.Prepare("INSERT OR IGNORE INTO realtime_session_players (session_name, player_id) VALUES (?1, ?2)")
        .BindAll(sessionName, playerId)
        .Run();
}

bool RealtimeSessionStore::HasPlayer(const std::string& sessionName, const std::string& playerId, std::int64_t now) {
    // Player rows alone prove nothing about a live session, so the lease is checked first.
    if (!Find(sessionName, now)) return false;
    auto stmt = db_.Prepare("SELECT 1 FROM realtime_session_players WHERE session_name = ?1 AND player_id = ?2");
    stmt.BindAll(sessionName, playerId);
    return stmt.Step();
}

}  // namespace Orvik::Services::Backend
