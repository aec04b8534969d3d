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
    // Live tokens of one kind an account keeps: one per login, so as many sessions.
    static constexpr int kMaxLivePerAccount = 10;

    explicit AuthTokenStore(SqliteDatabase& db) : db_(db) {}

    // Issues a token and drops the account's tokens of that kind that expired or are older than
    // its kMaxLivePerAccount newest: a client that logged in that long ago holds a newer one.
    IssuedToken Issue(const std::string& playerId, AuthTokenKind kind, std::int64_t now, std::int64_t lifetimeMillis);
    // The player the token belongs to; throws the kind's missing, invalid or expired error.
    std::string Verify(AuthTokenKind kind, std::string_view secret, std::int64_t now);
    // Deletes up to `maxRows` tokens expired by `now`, answering how many went. For housekeeping
    // outside requests: a caller repeats it while it answers maxRows.
    int PurgeExpired(std::int64_t now, int maxRows = 10'000);

private:
    SqliteDatabase& db_;
};

}  // namespace Orvik::Services::Backend
