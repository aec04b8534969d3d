#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Orvik::Services::Backend {

class SqliteDatabase;

// Notifications waiting for a player, oldest first, as the JSON text of their record. A player
// keeps at most kMaxQueued: the oldest go first.
class NotificationStore {
public:
    static constexpr std::size_t kMaxQueued = 100;

    explicit NotificationStore(SqliteDatabase& db) : db_(db) {}

    void Queue(const std::string& playerId, const std::string& body, std::int64_t now);
    std::vector<std::string> Pending(const std::string& playerId);
    // The pending notifications, which leave the queue.
    std::vector<std::string> Take(const std::string& playerId);

private:
    SqliteDatabase& db_;
};

}  // namespace Orvik::Services::Backend
