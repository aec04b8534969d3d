#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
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

    // The last notice of a type one player sent another, and the group it was about.
    struct SentNotice {
        std::string groupId;
        std::int64_t sentAt = 0;
    };
    std::optional<SentNotice> LastSent(const std::string& senderId, const std::string& targetId, const std::string& type);
    // Remembers a notice as the last of its type between the two; the sender's notices sent before
    // `forgetBefore` are forgotten.
    void RecordSent(const std::string& senderId, const std::string& targetId, const std::string& type,
                    const std::string& groupId, std::int64_t now, std::int64_t forgetBefore);

private:
    SqliteDatabase& db_;
};

}  // namespace Orvik::Services::Backend
