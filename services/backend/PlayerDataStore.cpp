#include "services/backend/PlayerDataStore.h"

#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {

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
    auto read = [&](SqliteStatement& stmt) {
        while (stmt.Step()) {
            records[stmt.Text(0)] = UserDataRecord{
                stmt.Text(1), UserDataPermissionFromName(stmt.Text(2)).value_or(UserDataPermission::Private), stmt.Int(3)};
        }
    };
    if (!keys) {
        auto stmt = db_.Prepare(sql);
        stmt.Bind(1, playerId);
        read(stmt);
        return records;
    }
    auto stmt = db_.Prepare(sql + " AND key = ?2");
    for (const auto& key : *keys) {
        stmt.Reset();
        stmt.BindAll(playerId, key);
        read(stmt);
    }
    return records;
}

void PlayerDataStore::Update(const std::string& playerId, const std::map<std::string, std::string>& values,
                             UserDataPermission permission, std::int64_t now) {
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
