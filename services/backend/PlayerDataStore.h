#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik::Services::Backend {

class SqliteDatabase;

enum class UserDataPermission { Private, Public };
std::string_view UserDataPermissionName(UserDataPermission permission);
std::optional<UserDataPermission> UserDataPermissionFromName(std::string_view name);

struct UserDataRecord {
    std::string value;
    UserDataPermission permission = UserDataPermission::Private;
    std::int64_t updatedAt = 0;
};

// A player's key/value texts: the user data the client writes, or the read-only data only the
// service writes. Which of the two is fixed at construction.
class PlayerDataStore {
public:
    enum class Kind { UserData, ReadOnlyData };

    PlayerDataStore(SqliteDatabase& db, Kind kind) : db_(db), kind_(kind) {}

    // No keys: every key. Public only: what another player may see.
    std::map<std::string, UserDataRecord> Get(const std::string& playerId, const std::optional<std::vector<std::string>>& keys,
                                              bool publicOnly);
    void Update(const std::string& playerId, const std::map<std::string, std::string>& values,
                UserDataPermission permission, std::int64_t now);

private:
    const char* Table() const;

    SqliteDatabase& db_;
    Kind kind_;
};

}  // namespace Orvik::Services::Backend
