/*
 * Issues and checks session tickets and entity tokens, storing a digest in place of each secret.
 * Issue hands out the secret and trims the player's tokens of that kind, Verify turns a secret
 * back into a player id or throws, and the purge methods delete expired rows in batches. Callers
 * pass in the current time, in milliseconds.
 */
#include "services/backend/AuthTokenStore.h"

#include "services/backend/BackendError.h"
#include "services/backend/SecureTokens.h"
#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {
namespace {

// Stored in the kind column and matched by Verify, so a token of one kind is invalid as the other.
const char* KindName(AuthTokenKind kind) { return kind == AuthTokenKind::SessionTicket ? "session" : "entity"; }

// Anything longer is not one of ours; refusing it early keeps hashing cheap.
constexpr std::size_t kMaxSecretLength = 256;

}  // namespace

IssuedToken AuthTokenStore::Issue(const std::string& playerId, AuthTokenKind kind, std::int64_t now,
                                  std::int64_t lifetimeMillis) {
    IssuedToken token{SecureTokens::NewSecret(), now + lifetimeMillis};
    std::string kindName(KindName(kind));
    // Inserted before the trim below, so the new token counts towards the limit and pushes out the
    // oldest live one. The trim also drops this player's expired tokens of the kind.
    db_.Prepare("INSERT INTO auth_tokens (digest, kind, player_id, expires_at, issued_at) VALUES (?1, ?2, ?3, ?4, ?5)")
        .BindAll(SecureTokens::Digest(token.secret), kindName, playerId, token.expiresAt, now)
        .Run();
    // Rowids grow with each insert, so they order tokens issued in the same millisecond.
    db_.Prepare(
           "DELETE FROM auth_tokens WHERE player_id = ?1 AND kind = ?2 AND rowid NOT IN ("
           "SELECT rowid FROM auth_tokens WHERE player_id = ?1 AND kind = ?2 AND expires_at > ?3"
           " ORDER BY issued_at DESC, rowid DESC LIMIT ?4)")
        .BindAll(playerId, kindName, now, static_cast<std::int64_t>(kMaxLivePerAccount))
        .Run();
    return token;
}

std::string AuthTokenStore::Verify(AuthTokenKind kind, std::string_view secret, std::int64_t now) {
    bool session = kind == AuthTokenKind::SessionTicket;
    if (secret.empty()) {
        if (session) throw BackendError(BackendErrorCode::NotAuthenticated, "This request needs a session ticket");
        throw BackendError(BackendErrorCode::EntityTokenMissing, "This request needs an entity token");
    }
    auto invalid = [&] {
        return session ? BackendError(BackendErrorCode::SessionTicketInvalid, "The session ticket is not valid")
                       : BackendError(BackendErrorCode::EntityTokenInvalid, "The entity token is not valid");
    };
    if (secret.size() > kMaxSecretLength) throw invalid();
    std::string digest = SecureTokens::Digest(secret);
    auto stmt = db_.Prepare("SELECT digest, player_id, expires_at FROM auth_tokens WHERE digest = ?1 AND kind = ?2");
    stmt.BindAll(digest, std::string(KindName(kind)));
    if (!stmt.Step() || !SecureTokens::ConstantTimeEquals(stmt.Text(0), digest)) throw invalid();
    // The expiry instant itself is too late: a token issued at 1000 for 500 ms passes at 1499 and
    // is expired at 1500.
    if (stmt.Int(2) <= now) {
        if (session) throw BackendError(BackendErrorCode::SessionTicketExpired, "The session ticket has expired");
        throw BackendError(BackendErrorCode::EntityTokenExpired, "The entity token has expired");
    }
    return stmt.Text(1);
}

int AuthTokenStore::PurgeExpired(std::int64_t now, int maxRows) {
    db_.Prepare("DELETE FROM auth_tokens WHERE rowid IN (SELECT rowid FROM auth_tokens WHERE expires_at <= ?1 LIMIT ?2)")
        .BindAll(now, static_cast<std::int64_t>(maxRows))
        .Run();
    // The number of rows deleted, at most maxRows.
    return db_.Changes();
}

void AuthTokenStore::PurgeExpiredIfDue(std::int64_t now) {
    if (now < nextPurgeAt_) return;
    // Rows stay for a while past their expiry, during which Verify can still answer "expired"
    // instead of "not valid". A full batch suggests that more are waiting.
    bool more = PurgeExpired(now - kExpiredKeptMillis) == kPurgeBatch;
    // After a full batch the next call purges again at once instead of waiting out the interval.
    nextPurgeAt_ = more ? now : now + kPurgeIntervalMillis;
}

}  // namespace Orvik::Services::Backend
