/*
 * Stores each player's key/value texts in one of two tables, chosen by the kind given at
 * construction. Reads build one query, optionally narrowed to public rows or to named keys, and
 * stop with an error once the answer grows too large. Writes to user data first pass a quota check
 * over the state they would produce, then insert or overwrite key by key; read-only data skips
 * that check.
 */
#include "services/backend/PlayerDataStore.h"

#include "services/backend/BackendError.h"
#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {

// These names are also the stored form: Update writes them to the permission column and Get's
// public filter compares against 'Public', so changing one would stop existing rows from matching.
std::string_view UserDataPermissionName(UserDataPermission permission) {
    return permission == UserDataPermission::Public ? "Public" : "Private";
}

std::optional<UserDataPermission> UserDataPermissionFromName(std::string_view name) {
    if (name == "Public") return UserDataPermission::Public;
    if (name == "Private") return UserDataPermission::Private;
    return std::nullopt;
}

// The table name comes from the fixed kind, never from input.
const char* PlayerDataStore::Table() const { return kind_ == Kind::UserData ? "user_data" : "user_read_only_data"; }

std::map<std::string, UserDataRecord> PlayerDataStore::Get(const std::string& playerId,
                                                           const std::optional<std::vector<std::string>>& keys,
                                                           bool publicOnly) {
    std::map<std::string, UserDataRecord> records;
    std::string sql = std::string("SELECT key, value, permission, updated_at FROM ") + Table() + " WHERE player_id = ?1";
    if (publicOnly) sql += " AND permission = 'Public'";
    // Counted while reading, so data stored before there was a quota is never loaded whole.
    std::size_t bytes = 0;
    // Shared by both branches below; the byte count lives outside it, so the limit applies to the
    // whole call and not to each key. A key listed twice is counted twice, though the map holds it
    // once.
    auto read = [&](SqliteStatement& stmt) {
        while (stmt.Step()) {
            auto key = stmt.Text(0);
            auto value = stmt.Text(1);
            bytes += key.size() + value.size();
            if (bytes > kMaxReadBytes) {
                throw BackendError(BackendErrorCode::DataAnswerTooLarge,
                                   "The data asked for is larger than one answer may be; ask for fewer keys",
                                   {{"Keys", {"at most " + std::to_string(kMaxReadBytes) + " bytes of keys and values"}}});
            }
            // A stored permission that is neither known name is read as Private, the stricter
            // choice.
            records[std::move(key)] = UserDataRecord{
                std::move(value), UserDataPermissionFromName(stmt.Text(2)).value_or(UserDataPermission::Private), stmt.Int(3)};
        }
    };
    // An absent list means every key, while a present but empty list runs no query and returns an
    // empty map. Requested keys that have no row are simply missing from the result.
    if (!keys) {
        auto stmt = db_.Prepare(sql);
        stmt.Bind(1, playerId);
        read(stmt);
        return records;
    }
    auto stmt = db_.Prepare(sql + " AND key = ?2");
    for (const auto& key : *keys) {
        // One prepared statement serves all the keys, and SQLite needs it reset before new values
        // can be bound.
        stmt.Reset();
        stmt.BindAll(playerId, key);
        read(stmt);
    }
    return records;
}

// Throws before anything is written, so a refused update leaves the stored data as it was. It
// simulates the write in memory: load current sizes, overlay the new values, then compare the
// totals before and after.
void PlayerDataStore::CheckQuota(const std::string& playerId, const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) {
        if (value.size() > kMaxValueBytes) {
            throw BackendError(BackendErrorCode::DataValueTooLarge,
                               "A value is larger than " + std::to_string(kMaxValueBytes) + " bytes", {{"Data", {key}}});
        }
    }
    std::map<std::string, std::size_t> sizes;  // key to its bytes with its value
    // In SQLite, length() of text counts characters, while the cast to BLOB makes it count bytes.
    // A value of "é" is 1 character but 2 bytes in UTF-8, and the limits are in bytes, like size()
    // on the new values.
    auto stmt = db_.Prepare(std::string("SELECT key, length(CAST(value AS BLOB)) FROM ") + Table() + " WHERE player_id = ?1");
    stmt.Bind(1, playerId);
    while (stmt.Step()) {
        auto key = stmt.Text(0);
        sizes[key] = key.size() + static_cast<std::size_t>(stmt.Int(1));
    }
    auto total = [&sizes] {
        std::size_t sum = 0;
        for (const auto& entry : sizes) sum += entry.second;
        return sum;
    };
    std::size_t keysBefore = sizes.size(), bytesBefore = total();
    // Assigning replaces the old size of an existing key: going from a 10-byte to a 30-byte value
    // adds 20 bytes, not 30, and leaves the key count unchanged.
    for (const auto& [key, value] : values) sizes[key] = key.size() + value.size();
    std::size_t keysAfter = sizes.size(), bytesAfter = total();
    // Both conditions must hold. With 120 keys already stored, overwriting one stays at 120 and
    // passes, but adding one gives 121 and is refused; reaching exactly 100 is allowed. The byte
    // check below works the same way.
    if (keysAfter > kMaxKeysPerPlayer && keysAfter > keysBefore) {
        throw BackendError(BackendErrorCode::DataQuotaExceeded, "The player's data would hold too many keys",
                           {{"Data", {"at most " + std::to_string(kMaxKeysPerPlayer) + " keys"}}});
    }
    if (bytesAfter > kMaxPlayerBytes && bytesAfter > bytesBefore) {
        throw BackendError(BackendErrorCode::DataQuotaExceeded, "The player's data would grow too large",
                           {{"Data", {"at most " + std::to_string(kMaxPlayerBytes) + " bytes of keys and values"}}});
    }
}

void PlayerDataStore::Update(const std::string& playerId, const std::map<std::string, std::string>& values,
                             UserDataPermission permission, std::int64_t now) {
    if (kind_ == Kind::UserData) CheckQuota(playerId, values);
    // An existing key is overwritten in place, and its permission and time are replaced along with
    // its value. Keys not in the map keep their rows untouched.
    auto stmt = db_.Prepare(std::string("INSERT INTO ") + Table() +
                            " (player_id, key, value, permission, updated_at) VALUES (?1, ?2, ?3, ?4, ?5)"
                            " ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value,"
                            " permission = excluded.permission, updated_at = excluded.updated_at");
    for (const auto& [key, value] : values) {
        stmt.Reset();
        stmt.BindAll(playerId, key, value, std::string(UserDataPermissionName(permission)), now).Run();
    }
}

}  // namespace Orvik::Services::Backend
