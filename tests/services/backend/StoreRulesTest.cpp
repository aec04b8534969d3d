/*
 * Checks the storage rules of accounts, tokens and player data directly on an in-memory database,
 * with no service in between. Refusals are compared as error codes through Refusal, and row counts
 * are read with plain SQL beside the stores. Rows that stand for data of an earlier service are
 * inserted by SQL, past the stores' own checks. Times are millisecond numbers passed in by the
 * tests, so expiry needs no waiting.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "services/backend/AccountStore.h"
#include "services/backend/AuthTokenStore.h"
#include "services/backend/BackendError.h"
#include "services/backend/BackendSchema.h"
#include "services/backend/PlayerDataStore.h"
#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {
namespace {

// The code of the refusal `work` throws; UnknownError when it throws none.
template <class Work>
BackendErrorCode Refusal(Work work) {
    try {
        work();
    } catch (const BackendError& e) {
        // Any other exception type is not caught here and fails the test by itself.
        return e.Code();
    }
    return BackendErrorCode::UnknownError;
}

std::int64_t Count(SqliteDatabase& db, const std::string& sql) {
    auto stmt = db.Prepare(sql);
    // COUNT(*) gives one row even over an empty table, so a single Step is enough before column 0
    // is read.
    stmt.Step();
    return stmt.Int(0);
}

TEST(BackendSchemaTest, NamesThatCollideOnceFoldedKeepTheirHoldersAfterTheUpgrade) {
    SqliteDatabase db(":memory:");
    BackendSchema::Migrate(db, 3);
    // As a service before the folded comparison left them: two names that now look the same.
    auto insert = db.Prepare("INSERT INTO accounts (player_id, entity_id, display_name, created_at) VALUES (?1, ?2, ?3, 0)");
    for (auto [player, name] : {std::pair<const char*, std::optional<std::string>>{"P1", "Aoi"}, {"P2", "AOI"}, {"P3", std::nullopt}}) {
        // One prepared statement serves all three rows, and SQLite refuses new bindings on a
        // statement that has been stepped and not reset.
        insert.Reset();
        insert.BindAll(std::string(player), std::string("E") + player, name).Run();
    }

    BackendSchema::Migrate(db);
    AccountStore accounts(db);

    EXPECT_EQ(db.UserVersion(), BackendSchema::kVersion);
    EXPECT_EQ(accounts.FindByDisplayName("Aoi")->playerId, "P1");
    EXPECT_EQ(accounts.FindByDisplayName("AOI")->playerId, "P2");
    EXPECT_FALSE(accounts.FindByDisplayName("aoi").has_value()) << "lookups match the stored name exactly";
    EXPECT_NO_THROW(accounts.SetDisplayName("P2", "AOI")) << "a holder keeps its own name";
    EXPECT_EQ(Refusal([&] { accounts.SetDisplayName("P3", "aoi"); }), BackendErrorCode::NameNotAvailable);
    // P2 already holds a name of this folded form, yet another spelling of it counts as a new
    // claim and is refused.
    EXPECT_EQ(Refusal([&] { accounts.SetDisplayName("P2", "\xEF\xBC\xA1oi"); }), BackendErrorCode::NameNotAvailable);
    EXPECT_NO_THROW(accounts.SetDisplayName("P3", "Ren"));
    // Ren was taken after the upgrade, so this shows that new names are compared folded too.
    EXPECT_EQ(Refusal([&] { accounts.SetDisplayName("P1", "REN"); }), BackendErrorCode::NameNotAvailable);
}

// The stores over a private in-memory database of the current schema.
class BackendStoreTest : public ::testing::Test {
protected:
    // Returns its argument so that the migration can run inside a member initialiser, before the
    // first store is built.
    static SqliteDatabase& Migrated(SqliteDatabase& db) {
        BackendSchema::Migrate(db);
        return db;
    }

    // Members are initialised in this order: the database opens, accounts migrates it, the other
    // stores follow, and then the two accounts are created. Moving player or other above accounts
    // would call a store that does not exist yet.
    SqliteDatabase db{":memory:"};
    AccountStore accounts{Migrated(db)};
    AuthTokenStore tokens{db};
    PlayerDataStore userData{db, PlayerDataStore::Kind::UserData};
    std::string player = accounts.Create(0).playerId;
    std::string other = accounts.Create(0).playerId;

    std::int64_t Tokens(const std::string& playerId) {
        // Expired rows count as well, since the query does not look at expires_at.
        auto stmt = db.Prepare("SELECT COUNT(*) FROM auth_tokens WHERE player_id = ?1");
        stmt.Bind(1, playerId);
        stmt.Step();
        return stmt.Int(0);
    }
};

TEST_F(BackendStoreTest, AnAccountKeepsItsNewestLiveTokensOfEachKind) {
    std::vector<IssuedToken> tickets;
    // All tokens share one issue time and one lifetime, so which are the newest has to follow from
    // the order of issue.
    for (int i = 0; i < 30; ++i) {
        tickets.push_back(tokens.Issue(player, AuthTokenKind::SessionTicket, 0, 60'000));  // one millisecond for all
        tokens.Issue(player, AuthTokenKind::EntityToken, 0, 60'000);
    }
    tokens.Issue(other, AuthTokenKind::SessionTicket, 0, 60'000);

    EXPECT_EQ(Tokens(player), 2 * AuthTokenStore::kMaxLivePerAccount);
    EXPECT_EQ(Tokens(other), 1);
    // Of 30 tickets the newest ten stay, which are indexes 20 to 29: 19 is the last one dropped
    // and 20 the oldest still valid.
    EXPECT_EQ(Refusal([&] { tokens.Verify(AuthTokenKind::SessionTicket, tickets[19].secret, 1); }),
              BackendErrorCode::SessionTicketInvalid);
    EXPECT_EQ(tokens.Verify(AuthTokenKind::SessionTicket, tickets[20].secret, 1), player);
    EXPECT_EQ(tokens.Verify(AuthTokenKind::SessionTicket, tickets[29].secret, 1), player);
}

TEST_F(BackendStoreTest, ExpiredTokensGoAtTheNextIssueOfTheirAccountOrInBoundedPurges) {
    for (int i = 0; i < 5; ++i) tokens.Issue(player, AuthTokenKind::SessionTicket, 0, 1'000);
    for (int i = 0; i < 5; ++i) tokens.Issue(other, AuthTokenKind::SessionTicket, 0, 1'000);
    auto live = tokens.Issue(other, AuthTokenKind::EntityToken, 0, 60'000);

    tokens.Issue(player, AuthTokenKind::SessionTicket, 2'000, 1'000);
    EXPECT_EQ(Tokens(player), 1) << "the account's expired tokens went with the new login";

    // What is left expired are the other account's five tokens: a limit of 3 takes three, then
    // two, then none. The two rows that remain are the new login and the live entity token.
    EXPECT_EQ(tokens.PurgeExpired(2'000, 3), 3);
    EXPECT_EQ(tokens.PurgeExpired(2'000, 3), 2);
    EXPECT_EQ(tokens.PurgeExpired(2'000, 3), 0);
    EXPECT_EQ(Count(db, "SELECT COUNT(*) FROM auth_tokens"), 2);
    EXPECT_EQ(tokens.Verify(AuthTokenKind::EntityToken, live.secret, 2'000), other);
}

TEST_F(BackendStoreTest, HousekeepingPurgesOnceAnIntervalUnlessItsBatchCameBackFull) {
    auto expire = [&](int count, std::int64_t at) {
        // Issued one millisecond before `at` with a lifetime of 1, so they lapse exactly at `at`
        // and are not yet expired while the loop still issues.
        for (int i = 0; i < count; ++i) tokens.Issue(i % 2 ? player : other, AuthTokenKind::EntityToken, at - 1, 1);
    };
    auto all = [&] { return Count(db, "SELECT COUNT(*) FROM auth_tokens"); };
    const std::int64_t interval = AuthTokenStore::kPurgeIntervalMillis;
    // Housekeeping takes only tokens that lapsed at least this long ago.
    const std::int64_t kept = AuthTokenStore::kExpiredKeptMillis;
    // Each account keeps its newest ten even expired until housekeeping, so other tokens come in bulk.
    auto bulk = db.Prepare("INSERT INTO auth_tokens (digest, kind, player_id, expires_at) VALUES (?1, 'entity', ?2, 0)");
    for (int i = 0; i < AuthTokenStore::kPurgeBatch + 5; ++i) {
        bulk.Reset();
        bulk.BindAll("old" + std::to_string(i), player).Run();
    }

    // The bulk rows expired at 0, so they lapsed exactly `kept` ago, and that boundary already
    // counts as long enough.
    tokens.PurgeExpiredIfDue(kept);
    EXPECT_EQ(all(), 5) << "one batch";
    tokens.PurgeExpiredIfDue(kept + 1);
    EXPECT_EQ(all(), 0) << "a full batch leaves the next call due";
    expire(3, kept + interval);
    // The previous purge ran at kept + 1 and took 5 rows, less than a batch, so the next is due at
    // kept + 1 + interval, one millisecond after this call.
    tokens.PurgeExpiredIfDue(kept + interval);
    EXPECT_EQ(all(), 3) << "not due within the interval";
    tokens.PurgeExpiredIfDue(kept + 1 + interval);
    EXPECT_EQ(all(), 3) << "due, but they lapsed too recently";
    tokens.PurgeExpiredIfDue(2 * kept + 2 * interval);
    EXPECT_EQ(all(), 0);
}

TEST_F(BackendStoreTest, DataStoredPastTheQuotaStaysReadableByKeyAndCanOnlyShrink) {
    // As a service before the quota let it grow: three values of 800 KiB.
    auto insert = db.Prepare(
        "INSERT INTO user_data (player_id, key, value, permission, updated_at) VALUES (?1, ?2, ?3, 'Public', 0)");
    for (const char* key : {"A", "B", "C"}) {
        insert.Reset();
        insert.BindAll(player, std::string(key), std::string(800 * 1024, 'x')).Run();
    }
    auto& data = userData;

    EXPECT_EQ(Refusal([&] { data.Get(player, std::nullopt, true); }), BackendErrorCode::DataAnswerTooLarge);
    EXPECT_EQ(data.Get(player, std::vector<std::string>{"A", "B"}, false).size(), 2u);
    EXPECT_EQ(Refusal([&] { data.Update(player, {{"D", "d"}}, UserDataPermission::Private, 1); }),
              BackendErrorCode::DataQuotaExceeded);
    // The store is past its quota as well, but a value of one byte over 1 MiB is reported for its
    // own size.
    EXPECT_EQ(Refusal([&] { data.Update(player, {{"A", std::string(1024 * 1024 + 1, 'x')}}, UserDataPermission::Private, 1); }),
              BackendErrorCode::DataValueTooLarge);
    // The total falls from 2400 KiB to little more than 800 KiB. An empty value is stored and does
    // not delete its key, so three keys remain.
    data.Update(player, {{"A", ""}, {"B", "b"}}, UserDataPermission::Private, 1);
    EXPECT_EQ(data.Get(player, std::nullopt, false).size(), 3u);
}

}  // namespace
}  // namespace Orvik::Services::Backend
