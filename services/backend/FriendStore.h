#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Services::Backend {

class SqliteDatabase;

// One side of a relation between two players, as the owner's friend list shows it.
struct FriendRecord {
    std::string friendId;
    std::optional<std::string> displayName;  // the friend's
    std::vector<std::string> tags;
    std::int64_t createdAt = 0;
};

// Each player's friend list. A relation is two rows, one per side, which the title's functions
// keep in step; this store only keeps rows.
class FriendStore {
public:
    explicit FriendStore(SqliteDatabase& db) : db_(db) {}

    // Oldest relation first.
    std::vector<FriendRecord> List(const std::string& playerId);
    std::optional<FriendRecord> Find(const std::string& playerId, const std::string& friendId);
    // Creates the row or replaces its tags; a row keeps the time it was created.
    void Put(const std::string& playerId, const std::string& friendId, const std::vector<std::string>& tags,
             std::int64_t now);
    void Remove(const std::string& playerId, const std::string& friendId);

private:
    SqliteDatabase& db_;
};

}  // namespace Orvik::Services::Backend
