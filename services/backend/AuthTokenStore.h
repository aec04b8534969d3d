#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvik::Services::Backend {

class SqliteDatabase;

enum class AuthTokenKind { SessionTicket, EntityToken };

struct IssuedToken {
    std::string secret;
    std::int64_t expiresAt = 0;
};

// Session tickets and entity tokens. Only their digests are stored; they expire.
class AuthTokenStore {
public:
    explicit AuthTokenStore(SqliteDatabase& db) : db_(db) {}

    IssuedToken Issue(const std::string& playerId, AuthTokenKind kind, std::int64_t now, std::int64_t lifetimeMillis);
    // The player the token belongs to; throws the kind's missing, invalid or expired error.
    std::string Verify(AuthTokenKind kind, std::string_view secret, std::int64_t now);
    // Drops tokens that expired long enough ago that nobody will present them any more.
    void Purge(std::int64_t before);

private:
    SqliteDatabase& db_;
};

}  // namespace Orvik::Services::Backend
