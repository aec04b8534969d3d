#pragma once
#include <cstddef>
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

    // What a player may keep in the user data (sizes are UTF-8 bytes; a player's bytes count keys
    // and values). The read-only data is the service's own and has no quota.
    static constexpr std::size_t kMaxKeysPerPlayer = 100;
    static constexpr std::size_t kMaxValueBytes = 64 * 1024;
    static constexpr std::size_t kMaxPlayerBytes = 1024 * 1024;
    // Stored bytes of keys and values one read answers. Twice a player's quota, so the owner can
    // always read all of it at once; escaped as JSON that still stays under the SDK's answer limit.
    static constexpr std::size_t kMaxReadBytes = 2 * kMaxPlayerBytes;

    PlayerDataStore(SqliteDatabase& db, Kind kind) : db_(db), kind_(kind) {}

    // No keys: every key. Public only: what another player may see. Refuses (DataAnswerTooLarge)
    // a read past kMaxReadBytes.
    std::map<std::string, UserDataRecord> Get(const std::string& playerId, const std::optional<std::vector<std::string>>& keys,
                                              bool publicOnly);
    // User data: refuses a value over kMaxValueBytes (DataValueTooLarge) and a write that would
    // take the player past the quota (DataQuotaExceeded); a player already past it may still write
    // what does not grow the data.
    void Update(const std::string& playerId, const std::map<std::string, std::string>& values,
                UserDataPermission permission, std::int64_t now);

private:
    const char* Table() const;
    void CheckQuota(const std::string& playerId, const std::map<std::string, std::string>& values);

    SqliteDatabase& db_;
    Kind kind_;
};

}  // namespace Orvik::Services::Backend
