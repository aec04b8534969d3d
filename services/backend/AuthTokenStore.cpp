#include "services/backend/AuthTokenStore.h"

#include "services/backend/BackendError.h"
#include "services/backend/SecureTokens.h"
#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {
namespace {

const char* KindName(AuthTokenKind kind) { return kind == AuthTokenKind::SessionTicket ? "session" : "entity"; }

// Anything longer is not one of ours; refusing it early keeps hashing cheap.
constexpr std::size_t kMaxSecretLength = 256;

}  // namespace

IssuedToken AuthTokenStore::Issue(const std::string& playerId, AuthTokenKind kind, std::int64_t now,
                                  std::int64_t lifetimeMillis) {
    IssuedToken token{SecureTokens::NewSecret(), now + lifetimeMillis};
    db_.Prepare("INSERT INTO auth_tokens (digest, kind, player_id, expires_at) VALUES (?1, ?2, ?3, ?4)")
        .BindAll(SecureTokens::Digest(token.secret), std::string(KindName(kind)), playerId, token.expiresAt)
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
    if (stmt.Int(2) <= now) {
        if (session) throw BackendError(BackendErrorCode::SessionTicketExpired, "The session ticket has expired");
        throw BackendError(BackendErrorCode::EntityTokenExpired, "The entity token has expired");
    }
    return stmt.Text(1);
}

void AuthTokenStore::Purge(std::int64_t before) {
    db_.Prepare("DELETE FROM auth_tokens WHERE expires_at < ?1").Bind(1, before).Run();
}

}  // namespace Orvik::Services::Backend
