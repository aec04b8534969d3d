/*
 * Keeps two kinds of rows through one shared database handle: message bodies queued per player,
 * and the last notice sent for each sender, target and type. Bodies enter through Queue, which
 * trims as it inserts, and are read in id order, with or without being removed. The sent-notice
 * rows are separate from that queue, so taking messages does not affect what LastSent answers.
 */
#include "services/backend/NotificationStore.h"

#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {

void NotificationStore::Queue(const std::string& playerId, const std::string& body, std::int64_t now) {
    db_.Prepare("INSERT INTO notifications (player_id, body, created_at) VALUES (?1, ?2, ?3)")
        .BindAll(playerId, body, now)
        .Run();
    // Trims after the insert, so the new row counts towards the cap: with 100 queued, the insert
    // makes 101 and the row with the lowest id goes. Age is judged by id, not created_at, which
    // matches the order Pending reads in.
    db_.Prepare(
           "DELETE FROM notifications WHERE player_id = ?1 AND id NOT IN "
           "(SELECT id FROM notifications WHERE player_id = ?1 ORDER BY id DESC LIMIT ?2)")
        .BindAll(playerId, static_cast<std::int64_t>(kMaxQueued))
        .Run();
}

std::vector<std::string> NotificationStore::Pending(const std::string& playerId) {
    auto stmt = db_.Prepare("SELECT body FROM notifications WHERE player_id = ?1 ORDER BY id");
    stmt.Bind(1, playerId);
    std::vector<std::string> bodies;
    while (stmt.Step()) bodies.push_back(stmt.Text(0));
    return bodies;
}

std::vector<std::string> NotificationStore::Take(const std::string& playerId) {
    // The bodies must be read first, since the delete below leaves nothing to return.
    auto bodies = Pending(playerId);
    db_.Prepare("DELETE FROM notifications WHERE player_id = ?1").Bind(1, playerId).Run();
    return bodies;
}

std::optional<NotificationStore::SentNotice> NotificationStore::LastSent(const std::string& senderId,
                                                                        const std::string& targetId,
                                                                        const std::string& type) {
    auto stmt = db_.Prepare("SELECT group_id, sent_at FROM sent_notices WHERE sender_id = ?1 AND target_id = ?2 AND type = ?3");
    stmt.BindAll(senderId, targetId, type);
    if (!stmt.Step()) return std::nullopt;
    return SentNotice{stmt.Text(0), stmt.Int(1)};
}

void NotificationStore::RecordSent(const std::string& senderId, const std::string& targetId, const std::string& type,
                                   const std::string& groupId, std::int64_t now, std::int64_t forgetBefore) {
    // Covers all of the sender's targets and types, not just this pair; a row sent exactly at
    // forgetBefore stays.
    db_.Prepare("DELETE FROM sent_notices WHERE sender_id = ?1 AND sent_at < ?2").BindAll(senderId, forgetBefore).Run();
    db_.Prepare("INSERT OR REPLACE INTO sent_notices (sender_id, target_id, type, group_id, sent_at) VALUES (?1, ?2, ?3, ?4, ?5)")
        .BindAll(senderId, targetId, type, groupId, now)
        .Run();
}

}  // namespace Orvik::Services::Backend
