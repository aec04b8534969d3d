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
    // Deletes up to `maxRows` tokens expired by `now`, answering how many went.
    int PurgeExpired(std::int64_t now, int maxRows = kPurgeBatch);
    // The service's housekeeping, called after requests outside their transactions (the delete
    // commits by itself): one batch at most every kPurgeIntervalMillis, or at the next call again
    // while batches come back full, so no call deletes more than kPurgeBatch rows. A token stays
    // kExpiredKeptMillis past its expiry, so it answers "expired" rather than "invalid" however
    // soon housekeeping runs after it lapsed.
    void PurgeExpiredIfDue(std::int64_t now);

    static constexpr int kPurgeBatch = 1'000;
    static constexpr std::int64_t kPurgeIntervalMillis = 10 * 60 * 1000;
    static constexpr std::int64_t kExpiredKeptMillis = 60 * 60 * 1000;

private:
    SqliteDatabase& db_;
    std::int64_t nextPurgeAt_ = 0;
};

}  // namespace Orvik::Services::Backend
