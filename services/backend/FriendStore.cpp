/*
 * Keeps friend rows in SQLite, with the tags of a row packed into one text column as a JSON array.
 * Both reads share one select and one row mapper, so the column order of the select must match the
 * indexes the mapper uses. A write touches only the row of the given owner and friend; the other
 * side needs its own call.
 */
#include "services/backend/FriendStore.h"

#include <nlohmann/json.hpp>

#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {
namespace {

// Parsing runs without exceptions: broken JSON becomes a discarded value, which is not an array,
// so it reads as no tags. ["a", 1] yields just "a".
std::vector<std::string> TagsOf(const std::string& text) {
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> tags;
    if (!parsed.is_array()) return tags;
    for (const auto& tag : parsed) {
        if (tag.is_string()) tags.push_back(tag.get<std::string>());
    }
    return tags;
}

// The inner join leaves out a friend who has no account row. The trailing space lets callers
// append their own clause.
constexpr const char* kSelect =
    "SELECT f.friend_id, a.display_name, f.tags, f.created_at FROM friends f "
    "JOIN accounts a ON a.player_id = f.friend_id WHERE f.player_id = ?1 ";

FriendRecord Row(const SqliteStatement& stmt) {
    return FriendRecord{stmt.Text(0), stmt.OptionalText(1), TagsOf(stmt.Text(2)), stmt.Int(3)};
}

}  // namespace

std::vector<FriendRecord> FriendStore::List(const std::string& playerId) {
    auto stmt = db_.Prepare(std::string(kSelect) + "ORDER BY f.created_at, f.rowid");
    stmt.Bind(1, playerId);
    std::vector<FriendRecord> list;
    while (stmt.Step()) list.push_back(Row(stmt));
    return list;
}

std::optional<FriendRecord> FriendStore::Find(const std::string& playerId, const std::string& friendId) {
    auto stmt = db_.Prepare(std::string(kSelect) + "AND f.friend_id = ?2");
    stmt.BindAll(playerId, friendId);
    if (!stmt.Step()) return std::nullopt;
    return Row(stmt);
}

void FriendStore::Put(const std::string& playerId, const std::string& friendId, const std::vector<std::string>& tags,
                      std::int64_t now) {
    db_.Prepare(
           "INSERT INTO friends (player_id, friend_id, tags, created_at) VALUES (?1, ?2, ?3, ?4) "
           "ON CONFLICT (player_id, friend_id) DO UPDATE SET tags = excluded.tags")
        .BindAll(playerId, friendId, nlohmann::json(tags).dump(), now)
        .Run();
}

void FriendStore::Remove(const std::string& playerId, const std::string& friendId) {
    db_.Prepare("DELETE FROM friends WHERE player_id = ?1 AND friend_id = ?2").BindAll(playerId, friendId).Run();
}

}  // namespace Orvik::Services::Backend
