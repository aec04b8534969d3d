/*
 * Keeps accounts and their login identities in the SQLite tables accounts and linked_ids, through
 * a database reference that must outlive the store. Lookups answer an empty optional when nothing
 * matches, while conflicting links and names are refused with a BackendError. Link clears old rows
 * before it inserts, which keeps one key per kind on an account and one account per key.
 * SetDisplayName stores a folded key beside the name and checks a new name against both.
 */
#include "services/backend/AccountStore.h"

#include "services/backend/BackendError.h"
#include "services/backend/DisplayNameForm.h"
#include "services/backend/SecureTokens.h"
#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {

// These names are the values of the kind column in linked_ids, so changing one would cut existing
// rows off from their kind.
std::string_view LinkedIdKindName(LinkedIdKind kind) {
    switch (kind) {
        case LinkedIdKind::CustomId: return "CustomId";
        case LinkedIdKind::AndroidDeviceId: return "AndroidDeviceId";
        case LinkedIdKind::IosDeviceId: return "IosDeviceId";
        case LinkedIdKind::Apple: return "Apple";
        case LinkedIdKind::Google: return "Google";
        case LinkedIdKind::Facebook: return "Facebook";
    }
    return "CustomId";
}

namespace {

// Inverts LinkedIdKindName by trying each kind in the list. A new kind must be added here too, or
// LinkedIds would skip its rows.
std::optional<LinkedIdKind> KindFromName(std::string_view name) {
    for (auto kind : {LinkedIdKind::CustomId, LinkedIdKind::AndroidDeviceId, LinkedIdKind::IosDeviceId,
                      LinkedIdKind::Apple, LinkedIdKind::Google, LinkedIdKind::Facebook}) {
        if (LinkedIdKindName(kind) == name) return kind;
    }
    return std::nullopt;
}

// FindBy reads these columns by position, so their order must match its indices 0 to 4.
constexpr const char* kAccountColumns = "SELECT player_id, entity_id, display_name, created_at, last_login_at FROM accounts ";

}  // namespace

// The clause becomes part of the SQL text, so it must be fixed text with a single ?1; the value
// itself is only ever bound.
std::optional<Account> AccountStore::FindBy(const char* where, const std::string& value) {
    auto stmt = db_.Prepare(std::string(kAccountColumns) + where);
    stmt.Bind(1, value);
    if (!stmt.Step()) return std::nullopt;
    return Account{stmt.Text(0), stmt.Text(1), stmt.OptionalText(2), stmt.Int(3), stmt.OptionalInt(4)};
}

std::optional<Account> AccountStore::Find(const std::string& playerId) { return FindBy("WHERE player_id = ?1", playerId); }

std::optional<Account> AccountStore::FindByDisplayName(const std::string& displayName) {
    return FindBy("WHERE display_name = ?1", displayName);
}

std::optional<Account> AccountStore::FindByEntityId(const std::string& entityId) {
    return FindBy("WHERE entity_id = ?1", entityId);
}

std::optional<std::string> AccountStore::FindPlayerByLinkedId(LinkedIdKind kind, const std::string& key) {
    auto stmt = db_.Prepare("SELECT player_id FROM linked_ids WHERE kind = ?1 AND key = ?2");
    stmt.BindAll(std::string(LinkedIdKindName(kind)), key);
    if (!stmt.Step()) return std::nullopt;
    return stmt.Text(0);
}

Account AccountStore::Create(std::int64_t now) {
    // 64 random bits: a collision is practically impossible, but a retry costs nothing.
    for (int attempt = 0;; ++attempt) {
        Account account{SecureTokens::NewId(), SecureTokens::NewId(), std::nullopt, now, std::nullopt};
        auto stmt = db_.Prepare(
            "INSERT OR IGNORE INTO accounts (player_id, entity_id, created_at) VALUES (?1, ?2, ?3)");
        stmt.BindAll(account.playerId, account.entityId, now).Run();
        // INSERT OR IGNORE skips a row that breaks a uniqueness constraint instead of failing, so
        // a count of 1 shows that this account was really stored.
        if (db_.Changes() == 1) return account;
        // Attempts count from 0, so the tenth failed insert, attempt 9, gives up.
        if (attempt > 8) throw std::runtime_error("cannot allocate a player id");
    }
}

std::map<LinkedIdKind, std::string> AccountStore::LinkedIds(const std::string& playerId) {
    std::map<LinkedIdKind, std::string> ids;
    auto stmt = db_.Prepare("SELECT kind, key FROM linked_ids WHERE player_id = ?1");
    stmt.Bind(1, playerId);
    while (stmt.Step()) {
        // Rows whose kind has no matching enum value are passed over.
        if (auto kind = KindFromName(stmt.Text(0))) ids[*kind] = stmt.Text(1);
    }
    return ids;
}

void AccountStore::Link(const std::string& playerId, LinkedIdKind kind, const std::string& key, bool force) {
    auto owner = FindPlayerByLinkedId(kind, key);
    // An unclaimed key gives an empty optional, which equals no player id, so the method goes on.
    if (owner == playerId) return;  // already linked here
    auto current = LinkedIds(playerId);
    bool holdsOther = current.count(kind) > 0;
    // A key held by another account is reported first, even when this account also holds another
    // key of the kind.
    if (!force) {
        if (owner) throw BackendError(BackendErrorCode::LinkedIdAlreadyClaimed, "This id is linked to another account");
        if (holdsOther) {
            throw BackendError(BackendErrorCode::AccountAlreadyLinked,
                               "The account already has a linked " + std::string(LinkedIdKindName(kind)));
        }
    }
    std::string kindName(LinkedIdKindName(kind));
    // The first delete frees the key from its holder, the second drops this account's old key. If
    // A holds k1 and B holds k2, a forced link of k1 to B leaves B with k1, A with nothing of that
    // kind, and k2 unlinked.
    db_.Prepare("DELETE FROM linked_ids WHERE kind = ?1 AND key = ?2").BindAll(kindName, key).Run();
    db_.Prepare("DELETE FROM linked_ids WHERE kind = ?1 AND player_id = ?2").BindAll(kindName, playerId).Run();
    db_.Prepare("INSERT INTO linked_ids (kind, key, player_id) VALUES (?1, ?2, ?3)").BindAll(kindName, key, playerId).Run();
}

void AccountStore::Unlink(const std::string& playerId, LinkedIdKind kind) {
    db_.Prepare("DELETE FROM linked_ids WHERE kind = ?1 AND player_id = ?2")
        .BindAll(std::string(LinkedIdKindName(kind)), playerId)
        .Run();
    // No deleted row means there was nothing of this kind to unlink.
    if (db_.Changes() == 0) {
        throw BackendError(BackendErrorCode::AccountNotLinked,
                           "The account has no linked " + std::string(LinkedIdKindName(kind)));
    }
}

std::optional<std::int64_t> AccountStore::RecordLogin(const std::string& playerId, std::int64_t now,
                                                      const std::string& tagsJson) {
    // Read before the update, which overwrites the login time that this method returns.
    auto account = Find(playerId);
    if (!account) throw BackendError(BackendErrorCode::PlayerNotFound, "Player not found");
    db_.Prepare("UPDATE accounts SET last_login_at = ?1, last_login_tags = ?2 WHERE player_id = ?3")
        .BindAll(now, tagsJson, playerId)
        .Run();
    return account->lastLoginAt;
}

void AccountStore::SetDisplayName(const std::string& playerId, const std::string& displayName) {
    auto account = Find(playerId);
    if (!account) throw BackendError(BackendErrorCode::PlayerNotFound, "Player not found");
    if (account->displayName == displayName) return;  // kept, even where it collides from before the folding
    // Taken when another player holds the same name or one that looks the same once folded.
    auto key = DisplayNameForm::Key(displayName).value_or(displayName);
    // Leaving out the player's own row lets them change to another spelling that folds to the same
    // key.
    auto taken = db_.Prepare(
        "SELECT 1 FROM accounts WHERE (display_name = ?1 OR display_name_key = ?2) AND player_id != ?3 LIMIT 1");
    taken.BindAll(displayName, key, playerId);
    if (taken.Step()) throw BackendError(BackendErrorCode::NameNotAvailable, "The display name is taken");
    // Name and key change in one statement, so the stored key keeps matching the name.
    db_.Prepare("UPDATE accounts SET display_name = ?1, display_name_key = ?2 WHERE player_id = ?3")
        .BindAll(displayName, key, playerId)
        .Run();
}

}  // namespace Orvik::Services::Backend
