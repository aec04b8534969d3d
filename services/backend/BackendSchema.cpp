/*
 * Brings a SQLite database from the schema version it records up to a wanted one by running the
 * entries of kSql in order. Migrate reads the version, takes the write lock, reads the version
 * again and hands each missing step to RunStep, which runs the SQL and then any code that step
 * needs. The steps and the new version number are committed together, so a failure on the way
 * leaves the file at its old version. CheckKnown refuses files from a later schema before anything
 * is written.
 */
#include "services/backend/BackendSchema.h"

#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "services/backend/DisplayNameForm.h"
#include "services/backend/SqliteDatabase.h"
#include "services/backend/SqliteError.h"
#include "services/backend/SqliteTransaction.h"

namespace Orvik::Services::Backend {
namespace {

// One entry per schema version; entry i brings version i to i + 1. Never edit a shipped entry.
constexpr const char* kSql[] = {
    R"sql(
CREATE TABLE accounts (
    player_id TEXT PRIMARY KEY,
    entity_id TEXT NOT NULL UNIQUE,
    display_name TEXT UNIQUE,
    created_at INTEGER NOT NULL,
    last_login_at INTEGER,
    last_login_tags TEXT
);
CREATE TABLE linked_ids (
    kind TEXT NOT NULL,
    key TEXT NOT NULL,
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    PRIMARY KEY (kind, key),
    UNIQUE (player_id, kind)
);
CREATE TABLE auth_tokens (
    digest TEXT PRIMARY KEY,
    kind TEXT NOT NULL,
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    expires_at INTEGER NOT NULL
);
CREATE INDEX auth_tokens_expiry ON auth_tokens(expires_at);
CREATE TABLE title_settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE currencies (
    code TEXT PRIMARY KEY,
    ordinal INTEGER NOT NULL,
    initial_balance INTEGER NOT NULL,
    sum_of TEXT,
    price_only INTEGER NOT NULL
);
CREATE TABLE catalog_items (
    catalog_version TEXT NOT NULL,
    item_id TEXT NOT NULL,
    item_class TEXT NOT NULL,
    ordinal INTEGER NOT NULL,
    body TEXT NOT NULL,
    PRIMARY KEY (catalog_version, item_id)
);
CREATE TABLE stores (store_id TEXT PRIMARY KEY, catalog_version TEXT NOT NULL, body TEXT NOT NULL);
CREATE TABLE drop_tables (table_id TEXT PRIMARY KEY, catalog_version TEXT NOT NULL, body TEXT NOT NULL);
CREATE TABLE user_data (
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    permission TEXT NOT NULL,
    updated_at INTEGER NOT NULL,
    PRIMARY KEY (player_id, key)
);
CREATE TABLE user_read_only_data (
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    permission TEXT NOT NULL,
    updated_at INTEGER NOT NULL,
    PRIMARY KEY (player_id, key)
);
CREATE TABLE statistics (
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    name TEXT NOT NULL,
    value INTEGER NOT NULL,
    version INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, name)
);
CREATE TABLE currency_balances (
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    code TEXT NOT NULL,
    balance INTEGER NOT NULL CHECK (balance >= 0 AND balance <= 2147483647),
    PRIMARY KEY (player_id, code)
);
CREATE TABLE item_instances (
    instance_id TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    item_id TEXT NOT NULL,
    item_class TEXT NOT NULL,
    catalog_version TEXT NOT NULL,
    display_name TEXT,
    granted_at INTEGER NOT NULL,
    remaining_uses INTEGER CHECK (remaining_uses IS NULL OR remaining_uses >= 0),
    custom_data TEXT
);
CREATE INDEX item_instances_player ON item_instances(player_id);
)sql",
    R"sql(
CREATE TABLE friends (
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    friend_id TEXT NOT NULL REFERENCES accounts(player_id),
    tags TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    PRIMARY KEY (player_id, friend_id)
);
CREATE TABLE groups (
    group_id TEXT PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    admin_role_id TEXT NOT NULL,
    member_role_id TEXT NOT NULL,
    profile_version INTEGER NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE TABLE group_roles (
    group_id TEXT NOT NULL REFERENCES groups(group_id) ON DELETE CASCADE,
    role_id TEXT NOT NULL,
    role_name TEXT NOT NULL,
    ordinal INTEGER NOT NULL,
    PRIMARY KEY (group_id, role_id)
);
CREATE TABLE group_members (
    group_id TEXT NOT NULL REFERENCES groups(group_id) ON DELETE CASCADE,
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    role_id TEXT NOT NULL,
    joined_at INTEGER NOT NULL,
    PRIMARY KEY (group_id, player_id, role_id)
);
CREATE INDEX group_members_player ON group_members(player_id);
CREATE TABLE group_invitations (
    group_id TEXT NOT NULL REFERENCES groups(group_id) ON DELETE CASCADE,
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    invited_by TEXT NOT NULL REFERENCES accounts(player_id),
    role_id TEXT NOT NULL,
    expires_at INTEGER NOT NULL,
    PRIMARY KEY (group_id, player_id)
);
CREATE INDEX group_invitations_player ON group_invitations(player_id);
CREATE TABLE group_applications (
    group_id TEXT NOT NULL REFERENCES groups(group_id) ON DELETE CASCADE,
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    expires_at INTEGER NOT NULL,
    PRIMARY KEY (group_id, player_id)
);
CREATE INDEX group_applications_player ON group_applications(player_id);
CREATE TABLE notifications (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    body TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX notifications_player ON notifications(player_id, id);
)sql",
    R"sql(
CREATE TABLE realtime_tokens (
    digest TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES accounts(player_id),
    session_name TEXT NOT NULL,
    expires_at INTEGER NOT NULL
);
CREATE INDEX realtime_tokens_player ON realtime_tokens(player_id);
CREATE TABLE realtime_sessions (
    session_name TEXT PRIMARY KEY,
    host_player_id TEXT NOT NULL REFERENCES accounts(player_id),
    host_key_digest TEXT NOT NULL,
    address TEXT NOT NULL,
    registered_at INTEGER NOT NULL,
    lease_until INTEGER NOT NULL
);
CREATE TABLE realtime_session_players (
    session_name TEXT NOT NULL REFERENCES realtime_sessions(session_name) ON DELETE CASCADE,
    player_id TEXT NOT NULL,
    PRIMARY KEY (session_name, player_id)
);
)sql",
    // Display names compare on a folded form: names that already collide in it keep their names.
    // Login tokens are trimmed per account, newest kept.
    R"sql(
ALTER TABLE accounts ADD COLUMN display_name_key TEXT;
CREATE INDEX accounts_display_name_key ON accounts(display_name_key);
ALTER TABLE auth_tokens ADD COLUMN issued_at INTEGER NOT NULL DEFAULT 0;
CREATE INDEX auth_tokens_player ON auth_tokens(player_id, kind, issued_at);
)sql",
    // Realtime tokens name the role they grant; those issued before could only join as clients.
    R"sql(
ALTER TABLE realtime_tokens ADD COLUMN role TEXT NOT NULL DEFAULT 'client';
)sql",
    // Matchmaking: the seed's queues, tickets with their players, and the matches made of them. A
    // match's players are its tickets' players, so a matched ticket stays as long as its match.
    R"sql(
CREATE TABLE mm_queues (
    queue_name TEXT PRIMARY KEY,
    min_users INTEGER NOT NULL,
    max_users INTEGER NOT NULL,
    max_team_members INTEGER NOT NULL
);
CREATE TABLE mm_tickets (
    ticket_id TEXT PRIMARY KEY,
    queue_name TEXT NOT NULL,
    creator_id TEXT NOT NULL,
    creator_entity_id TEXT NOT NULL,
    status TEXT NOT NULL,
    killer INTEGER NOT NULL,
    player_count INTEGER NOT NULL,
    listed TEXT,
    give_up_seconds INTEGER NOT NULL,
    give_up_at INTEGER NOT NULL,
    created_at INTEGER NOT NULL,
    finished_at INTEGER,
    match_id TEXT,
    cancel_reason TEXT
);
CREATE INDEX mm_tickets_waiting ON mm_tickets(queue_name, killer, created_at) WHERE status = 'WaitingForMatch';
CREATE INDEX mm_tickets_open ON mm_tickets(queue_name, give_up_at) WHERE finished_at IS NULL;
CREATE INDEX mm_tickets_finished ON mm_tickets(finished_at) WHERE finished_at IS NOT NULL AND match_id IS NULL;
CREATE TABLE mm_ticket_players (
    ticket_id TEXT NOT NULL,
    player_id TEXT NOT NULL,
    entity_id TEXT NOT NULL,
    ordinal INTEGER NOT NULL,
    killer INTEGER NOT NULL,
    attributes TEXT NOT NULL,
    PRIMARY KEY (ticket_id, player_id)
) WITHOUT ROWID;
CREATE INDEX mm_ticket_players_player ON mm_ticket_players(player_id);
CREATE TABLE mm_matches (
    match_id TEXT PRIMARY KEY,
    queue_name TEXT NOT NULL,
    host_player_id TEXT NOT NULL,
    tickets TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX mm_matches_created ON mm_matches(created_at);
)sql",
    // Tickets keep the address their request came from: the queues bound what one address, and
    // one young account, may put in them. A team notice one player sent another is remembered, so
    // that an invitation is announced once.
    R"sql(
ALTER TABLE mm_tickets ADD COLUMN source TEXT NOT NULL DEFAULT '';
CREATE INDEX mm_tickets_source ON mm_tickets(source, created_at);
CREATE INDEX mm_tickets_creator ON mm_tickets(creator_id, created_at);
CREATE TABLE sent_notices (
    sender_id TEXT NOT NULL,
    target_id TEXT NOT NULL,
    type TEXT NOT NULL,
    group_id TEXT NOT NULL,
    sent_at INTEGER NOT NULL,
    PRIMARY KEY (sender_id, target_id, type)
) WITHOUT ROWID;
)sql",
    // An item instance may expire (a present put aside for a while); an expired one is gone.
    R"sql(
ALTER TABLE item_instances ADD COLUMN expires_at INTEGER;
)sql",
    // Every store order the service has granted: a receipt pays once, whoever sends it.
    R"sql(
CREATE TABLE purchase_orders (
    order_id TEXT PRIMARY KEY,
    purchase_token TEXT NOT NULL UNIQUE,
    player_id TEXT NOT NULL,
    product_id TEXT NOT NULL,
    granted_at INTEGER NOT NULL
) WITHOUT ROWID;
)sql",
};

// Ties the list to the version number: with nine entries, indexes 0 to 8, the last one brings
// version 8 to 9. Adding an entry without raising kVersion, or the reverse, stops the build.
static_assert(std::size(kSql) == BackendSchema::kVersion);

// What a step needs beyond SQL, run right after it.
void FillDisplayNameKeys(SqliteDatabase& db) {
    // The names are copied out before the first UPDATE, so no row of accounts changes while the
    // SELECT is still walking that table.
    std::vector<std::pair<std::string, std::string>> names;
    // Accounts without a display name are left out; their display_name_key stays NULL, as the new
    // column has no default.
    auto read = db.Prepare("SELECT player_id, display_name FROM accounts WHERE display_name IS NOT NULL");
    while (read.Step()) names.emplace_back(read.Text(0), read.Text(1));
    // One prepared statement serves all the rows: ?1 takes the folded key and ?2 the account it
    // belongs to.
    auto write = db.Prepare("UPDATE accounts SET display_name_key = ?1 WHERE player_id = ?2");
    for (const auto& [playerId, name] : names) {
        // SQLite accepts new bindings only on a statement that has been reset since its last step,
        // so this must come before BindAll in each round.
        write.Reset();
        // A name for which Key gives no folded form is stored as its own key, so an account with a
        // name does not end up without one. Two old names may fold to the same key; the index on
        // this column is not UNIQUE, so the update still goes through.
        write.BindAll(DisplayNameForm::Key(name).value_or(name), playerId).Run();
    }
}

// Refuses a file whose schema is newer than this code knows, since its tables may have changed in
// ways the code cannot foresee. A file at version 10 throws here while kVersion is 9; versions 9
// and below pass.
void CheckKnown(int version) {
    // The comparison is with kVersion and not with Migrate's target: a file at version 9 opened
    // with target 4 is known, so Migrate returns without changes instead of throwing.
    if (version > BackendSchema::kVersion) {
        throw std::runtime_error("the data folder was written by a newer service (schema " + std::to_string(version) +
                                 ", this service knows " + std::to_string(BackendSchema::kVersion) + ")");
    }
}

// Takes the database from version `step` to `step` + 1. It expects the file to be at exactly that
// version and the caller's transaction to be open, because it neither checks the version nor
// commits.
void RunStep(SqliteDatabase& db, int step) {
    db.Execute(kSql[step]);
    // Entry 3, which leads from version 3 to 4, adds the display_name_key column. The fill has to
    // follow the SQL because the column does not exist before it, and the number must keep
    // matching that entry's index.
    if (step == 3) FillDisplayNameKeys(db);
}

}  // namespace

// Runs the entries from the file's version up to, but not including, `target`: a file at version 5
// with target 9 gets entries 5, 6, 7 and 8, and a new file at version 0 gets all nine. A file
// already at or past the target is left untouched.
void BackendSchema::Migrate(SqliteDatabase& db, int target) {
    // Checked before the lock is requested, so a file from a newer schema is refused without
    // waiting for another process.
    CheckKnown(db.UserVersion());
    // An up-to-date file leaves here, so an ordinary start does not need the write lock.
    if (db.UserVersion() >= target) return;
    // Another service may be creating or upgrading the same file at this moment: take the write
    // lock first (waiting the connection's busy timeout for it) and read the version again under it.
    std::optional<SqliteTransaction> transaction;
    // Only the opening of the transaction is inside the try: an error from a migration step
    // reaches the caller unchanged. The optional lets the transaction outlive this block.
    try {
        transaction.emplace(db);
    } catch (const SqliteError& e) {
        // SQLite keeps the primary code in the low byte of an extended one: SQLITE_BUSY_RECOVERY
        // is 261, and 261 & 0xff gives 5, which is SQLITE_BUSY. Other errors are passed on as they
        // are.
        if ((e.Code() & 0xff) != SQLITE_BUSY) throw;
        throw std::runtime_error("the data folder is in use: another service is preparing its database");
    }
    // The first reading may be stale, because another process could have finished its own
    // migration while this one waited. From here on the lock keeps the number from changing.
    int version = db.UserVersion();
    CheckKnown(version);
    // The other process did the work. Nothing has been written in this transaction, so leaving
    // without a commit loses nothing.
    if (version >= target) return;
    // The order matters, since later entries alter tables that earlier ones create: entry 6 adds a
    // column to mm_tickets, which entry 5 creates.
    for (int step = version; step < target; ++step) RunStep(db, step);
    // Written once, after the last step and inside the same transaction. A version saved apart
    // from its tables could make the next start repeat a step, and a repeated CREATE TABLE fails.
    db.SetUserVersion(target);
    transaction->Commit();
}

}  // namespace Orvik::Services::Backend
