/*
 * Keeps queues, tickets, their players and matches in SQLite tables. A ticket is waiting while
 * finished_at is null; Cancel, FormMatch and TimeOutDue set it, and Purge deletes the rows once
 * they have been kept long enough. A match stores only the list of its ticket ids, so its players
 * are read through those tickets, which therefore have to live as long as the match. Times are
 * milliseconds handed in by the caller; no method here reads a clock.
 */
#include "services/backend/MatchmakingStore.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "services/backend/SecureTokens.h"
#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

// FindTicket reads these by position, so the order here and the indexes there must change
// together.
constexpr const char* kTicketColumns =
    "ticket_id, queue_name, creator_id, creator_entity_id, status, listed, give_up_seconds, give_up_at, created_at, "
    "finished_at, match_id, cancel_reason, source";

// Reverses MatchmakingTicketStatusName. The same names also stand as literals in the SQL below, so
// a rename has to reach all three places and the stored rows. An unknown name reads as Canceled.
MatchmakingTicketStatus StatusFromName(const std::string& name) {
    if (name == "WaitingForPlayers") return MatchmakingTicketStatus::WaitingForPlayers;
    if (name == "WaitingForMatch") return MatchmakingTicketStatus::WaitingForMatch;
    if (name == "Matched") return MatchmakingTicketStatus::Matched;
    return MatchmakingTicketStatus::Canceled;
}

}  // namespace

// The text is both the value stored in the status column and what clients see as Status.
std::string_view MatchmakingTicketStatusName(MatchmakingTicketStatus status) {
    switch (status) {
        case MatchmakingTicketStatus::WaitingForPlayers: return "WaitingForPlayers";
        case MatchmakingTicketStatus::WaitingForMatch: return "WaitingForMatch";
        case MatchmakingTicketStatus::Matched: return "Matched";
        case MatchmakingTicketStatus::Canceled: return "Canceled";
    }
    // Reached only by a value outside the enum; it gives the function a result on every path.
    return "Canceled";
}

bool MatchmakingTicketRecord::HasPlayer(const std::string& playerId) const {
    return std::any_of(players.begin(), players.end(), [&](const auto& p) { return p.playerId == playerId; });
}

bool MatchmakingMatchRecord::HasPlayer(const std::string& playerId) const {
    return std::any_of(players.begin(), players.end(), [&](const auto& p) { return p.playerId == playerId; });
}

// The given list becomes the whole set, so an empty one leaves no queues. Tickets are not touched.
void MatchmakingStore::ReplaceQueues(const std::vector<MatchmakingQueueRecord>& queues) {
    db_.Execute("DELETE FROM mm_queues");
    auto insert = db_.Prepare(
        "INSERT INTO mm_queues (queue_name, min_users, max_users, max_team_members) VALUES (?1, ?2, ?3, ?4)");
    for (const auto& queue : queues) {
        // SQLite does not accept new bindings on a statement that has run until it is reset.
        insert.Reset();
        insert.BindAll(queue.name, queue.minUsers, queue.maxUsers, queue.maxTeamMembers).Run();
    }
}

std::optional<MatchmakingQueueRecord> MatchmakingStore::FindQueue(const std::string& name) {
    auto read = db_.Prepare("SELECT min_users, max_users, max_team_members FROM mm_queues WHERE queue_name = ?1");
    read.Bind(1, name);
    if (!read.Step()) return std::nullopt;
    return MatchmakingQueueRecord{name, static_cast<int>(read.Int(0)), static_cast<int>(read.Int(1)),
                                  static_cast<int>(read.Int(2))};
}

std::vector<MatchmakingQueueRecord> MatchmakingStore::Queues() {
    std::vector<MatchmakingQueueRecord> queues;
    // Sorting by name lets Tick handle the queues in the same order on each pass.
    auto read = db_.Prepare("SELECT queue_name, min_users, max_users, max_team_members FROM mm_queues ORDER BY queue_name");
    while (read.Step()) {
        queues.push_back({read.Text(0), static_cast<int>(read.Int(1)), static_cast<int>(read.Int(2)),
                          static_cast<int>(read.Int(3))});
    }
    return queues;
}

// Counts tickets still waiting for players as well as those ready for a match, and overdue ones
// until TimeOutDue closes them.
std::size_t MatchmakingStore::WaitingCount(const std::string& queueName) {
    auto count = db_.Prepare("SELECT COUNT(*) FROM mm_tickets WHERE queue_name = ?1 AND finished_at IS NULL");
    count.Bind(1, queueName);
    count.Step();
    return static_cast<std::size_t>(count.Int(0));
}

// Uses the same test of waiting as MostWaitingSource, so Admit compares like with like.
std::size_t MatchmakingStore::WaitingCountFrom(const std::string& queueName, const std::string& source) {
    auto count = db_.Prepare(
        "SELECT COUNT(*) FROM mm_tickets WHERE source = ?1 AND queue_name = ?2 AND finished_at IS NULL");
    count.BindAll(source, queueName);
    count.Step();
    return static_cast<std::size_t>(count.Int(0));
}

std::optional<std::pair<std::string, std::size_t>> MatchmakingStore::MostWaitingSource(const std::string& queueName) {
    // A tie goes to the source whose oldest ticket was created first: with two sources at 5
    // tickets each, the one that has waited longer is chosen. No row means that nothing waits in
    // the queue.
    auto read = db_.Prepare(
        "SELECT source, COUNT(*) AS held, MIN(created_at) AS oldest FROM mm_tickets "
        "WHERE queue_name = ?1 AND finished_at IS NULL GROUP BY source ORDER BY held DESC, oldest LIMIT 1");
    read.Bind(1, queueName);
    if (!read.Step()) return std::nullopt;
    return std::make_pair(read.Text(0), static_cast<std::size_t>(read.Int(1)));
}

std::optional<std::string> MatchmakingStore::OldestWaitingFrom(const std::string& queueName, const std::string& source) {
    // The rowid settles tickets created in the same millisecond.
    auto read = db_.Prepare(
        "SELECT ticket_id FROM mm_tickets WHERE source = ?1 AND queue_name = ?2 AND finished_at IS NULL "
        "ORDER BY created_at, rowid LIMIT 1");
    read.BindAll(source, queueName);
    if (!read.Step()) return std::nullopt;
    return read.Text(0);
}

std::size_t MatchmakingStore::CreatedSinceFrom(const std::string& source, std::int64_t since) {
    // Finished tickets count as long as their rows exist, so canceling does not win back the rate.
    // A ticket created exactly at since is included.
    auto count = db_.Prepare("SELECT COUNT(*) FROM mm_tickets WHERE source = ?1 AND created_at >= ?2");
    count.BindAll(source, since);
    count.Step();
    return static_cast<std::size_t>(count.Int(0));
}

// Only tickets the account created count, not those it joined. Rows that Purge has deleted are no
// longer seen, which bounds how long a window can usefully be.
std::size_t MatchmakingStore::CreatedSinceBy(const std::string& creatorId, std::int64_t since) {
    auto count = db_.Prepare("SELECT COUNT(*) FROM mm_tickets WHERE creator_id = ?1 AND created_at >= ?2");
    count.BindAll(creatorId, since);
    count.Step();
    return static_cast<std::size_t>(count.Int(0));
}

void MatchmakingStore::InsertTicket(const MatchmakingTicketRecord& ticket) {
    std::optional<std::string> listed;
    // No list stays unset while an empty one is stored as [], which lets FindTicket tell the two
    // apart.
    if (ticket.listed) listed = json(*ticket.listed).dump();
    // player_count starts at 0 because AddPlayer raises it once per player; writing the real
    // number here would count them twice.
    auto insert = db_.Prepare(
        "INSERT INTO mm_tickets (ticket_id, queue_name, creator_id, creator_entity_id, status, killer, player_count, "
        "listed, give_up_seconds, give_up_at, created_at, source) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0, ?7, ?8, ?9, ?10, ?11)");
    // The flag lets matching read a ticket's role without loading its players. The first player is
    // the creator, the only one who may be the killer.
    bool killer = !ticket.players.empty() && ticket.players.front().killer;
    insert.BindAll(ticket.ticketId, ticket.queueName, ticket.creatorId, ticket.creatorEntityId,
                   std::string(MatchmakingTicketStatusName(ticket.status)), killer, listed,
                   static_cast<std::int64_t>(ticket.giveUpSeconds), ticket.giveUpAt, ticket.createdAt, ticket.source)
        .Run();
    for (std::size_t i = 0; i < ticket.players.size(); ++i) AddPlayer(ticket.ticketId, ticket.players[i], static_cast<int>(i));
}

std::optional<MatchmakingTicketRecord> MatchmakingStore::FindTicket(const std::string& queueName,
                                                                    const std::string& ticketId, std::int64_t now) {
    auto read = db_.Prepare(std::string("SELECT ") + kTicketColumns +
                            " FROM mm_tickets WHERE ticket_id = ?1 AND queue_name = ?2");
    read.BindAll(ticketId, queueName);
    if (!read.Step()) return std::nullopt;
    MatchmakingTicketRecord ticket;
    ticket.ticketId = read.Text(0);
    ticket.queueName = read.Text(1);
    ticket.creatorId = read.Text(2);
    ticket.creatorEntityId = read.Text(3);
    ticket.status = StatusFromName(read.Text(4));
    if (auto listed = read.OptionalText(5)) ticket.listed = json::parse(*listed).get<std::vector<std::string>>();
    ticket.giveUpSeconds = static_cast<int>(read.Int(6));
    ticket.giveUpAt = read.Int(7);
    ticket.createdAt = read.Int(8);
    ticket.finishedAt = read.OptionalInt(9);
    ticket.matchId = read.OptionalText(10);
    ticket.cancelReason = read.OptionalText(11);
    ticket.source = read.Text(12);
    // An overdue ticket may not have been swept yet, so it is shown as TimeOutDue will store it:
    // with a deadline of 60,000 and now at 60,400 it reads as Canceled, finished at 60,000. Only
    // the returned record changes, not the row.
    if (ticket.Waiting() && now >= ticket.giveUpAt) {
        ticket.status = MatchmakingTicketStatus::Canceled;
        ticket.cancelReason = "Timeout";
        ticket.finishedAt = ticket.giveUpAt;
    }
    // A matched ticket's row stays with its match; as a ticket it is gone like any finished one.
    if (ticket.finishedAt && now - *ticket.finishedAt >= kFinishedTicketKeptMillis) return std::nullopt;
    // Read last, so a ticket that is no longer shown costs no second query.
    ticket.players = Players(ticketId);
    return ticket;
}

// The row and the counter must change together: Candidates takes a ticket's size from
// player_count, and the matcher fills matches by that size.
void MatchmakingStore::AddPlayer(const std::string& ticketId, const MatchmakingTicketPlayer& player, int ordinal) {
    auto insert = db_.Prepare(
        "INSERT INTO mm_ticket_players (ticket_id, player_id, entity_id, ordinal, killer, attributes) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.BindAll(ticketId, player.playerId, player.entityId, ordinal, player.killer, player.attributes).Run();
    auto count = db_.Prepare("UPDATE mm_tickets SET player_count = player_count + 1 WHERE ticket_id = ?1");
    count.Bind(1, ticketId).Run();
}

// This is what makes a ticket visible to KillerWaits and Candidates. The update tests no earlier
// status, so the caller must first make sure the ticket is still waiting for players, as Join
// does.
void MatchmakingStore::SetWaitingForMatch(const std::string& ticketId) {
    auto update = db_.Prepare("UPDATE mm_tickets SET status = 'WaitingForMatch' WHERE ticket_id = ?1");
    update.Bind(1, ticketId).Run();
}

void MatchmakingStore::Cancel(const std::string& ticketId, const std::string& reason, std::int64_t now) {
    // The test of finished_at lets the first ending stand: canceling a matched or timed-out ticket
    // changes nothing.
    auto update = db_.Prepare(
        "UPDATE mm_tickets SET status = 'Canceled', cancel_reason = ?2, finished_at = ?3 "
        "WHERE ticket_id = ?1 AND finished_at IS NULL");
    update.BindAll(ticketId, reason, now).Run();
}

std::vector<std::string> MatchmakingStore::WaitingTicketsOf(const std::string& playerId, const std::string& queueName,
                                                            std::int64_t now) {
    // The join through the players' rows also finds tickets the player joined but did not create.
    // The deadline test leaves out overdue tickets that have not been swept yet.
    auto read = db_.Prepare(
        "SELECT t.ticket_id FROM mm_ticket_players p JOIN mm_tickets t ON t.ticket_id = p.ticket_id "
        "WHERE p.player_id = ?1 AND t.finished_at IS NULL AND t.give_up_at > ?2 AND (?3 = '' OR t.queue_name = ?3) "
        "ORDER BY t.created_at, t.rowid");
    read.BindAll(playerId, now, queueName);
    std::vector<std::string> ids;
    while (read.Step()) ids.push_back(read.Text(0));
    return ids;
}

// A cheap test that stops at the first row. Its conditions are those of Candidates plus the killer
// flag, so a yes means that a killer's ticket will be among them; the two have to change together.
bool MatchmakingStore::KillerWaits(const std::string& queueName, std::int64_t now) {
    auto read = db_.Prepare(
        "SELECT 1 FROM mm_tickets WHERE queue_name = ?1 AND killer = 1 AND status = 'WaitingForMatch' AND give_up_at > ?2 "
        "LIMIT 1");
    read.BindAll(queueName, now);
    return read.Step();
}

std::vector<MatchmakingCandidate> MatchmakingStore::Candidates(const std::string& queueName, std::int64_t now) {
    // Plan depends on this order, since it takes a lower index for an older ticket. A ticket still
    // waiting for players is left out by its status.
    auto read = db_.Prepare(
        "SELECT ticket_id, created_at, killer, player_count FROM mm_tickets "
        "WHERE queue_name = ?1 AND status = 'WaitingForMatch' AND give_up_at > ?2 ORDER BY created_at, rowid");
    read.BindAll(queueName, now);
    std::vector<MatchmakingCandidate> candidates;
    while (read.Step()) {
        candidates.push_back({read.Text(0), read.Int(1), read.Int(2) != 0, static_cast<int>(read.Int(3))});
    }
    return candidates;
}

void MatchmakingStore::FormMatch(const std::string& queueName, const std::string& matchId,
                                 const std::vector<std::string>& ticketIds, std::int64_t now) {
    // The match lists its tickets, so matching touches no index of players.
    auto insert = db_.Prepare(
        "INSERT INTO mm_matches (match_id, queue_name, host_player_id, tickets, created_at) "
        "SELECT ?1, ?2, creator_id, ?3, ?4 FROM mm_tickets WHERE ticket_id = ?5");
    // ticketIds must not be empty. The first one is the killer's ticket, and its creator becomes
    // the match's host.
    insert.BindAll(matchId, queueName, json(ticketIds).dump(), now, ticketIds.front()).Run();
    // One statement for the match's tickets; its text depends only on their number, so it stays cached.
    std::string ids;
    // Parameters 1 and 2 hold the match id and the time, so three tickets give ?3, ?4, ?5.
    for (std::size_t i = 0; i < ticketIds.size(); ++i) ids += (i ? ", ?" : "?") + std::to_string(i + 3);
    // Setting finished_at also takes the tickets out of the waiting counts and out of
    // WaitingTicketsOf.
    auto matched = db_.Prepare("UPDATE mm_tickets SET status = 'Matched', match_id = ?1, finished_at = ?2 WHERE ticket_id IN (" +
                               ids + ")");
    matched.Bind(1, matchId).Bind(2, now);
    for (std::size_t i = 0; i < ticketIds.size(); ++i) matched.Bind(static_cast<int>(i + 3), ticketIds[i]);
    matched.Run();
}

std::optional<MatchmakingMatchRecord> MatchmakingStore::FindMatch(const std::string& queueName,
                                                                  const std::string& matchId) {
    auto read = db_.Prepare(
        "SELECT queue_name, host_player_id, tickets, created_at FROM mm_matches "
        "WHERE match_id = ?1 AND (?2 = '' OR queue_name = ?2)");
    read.BindAll(matchId, queueName);
    if (!read.Step()) return std::nullopt;
    MatchmakingMatchRecord match{matchId, read.Text(0), read.Text(1), read.Int(3), {}};
    // Players come in the order of the stored tickets and, within a ticket, by ordinal. The team
    // follows each player's own role, so survivors who queued with a killer still land in
    // "survivors".
    for (const auto& ticketId : json::parse(read.Text(2)).get<std::vector<std::string>>()) {
        for (auto& player : Players(ticketId)) {
            match.players.push_back({std::move(player.playerId), std::move(player.entityId), std::move(player.attributes),
                                     player.killer ? "killer" : "survivors"});
        }
    }
    return match;
}

void MatchmakingStore::TimeOutDue(const std::string& queueName, std::int64_t now) {
    // finished_at takes the deadline and not the time of the sweep. That agrees with what
    // FindTicket reported before the sweep, and the time a finished ticket is kept does not depend
    // on when the sweep ran.
    auto update = db_.Prepare(
        "UPDATE mm_tickets SET status = 'Canceled', cancel_reason = 'Timeout', finished_at = give_up_at "
        "WHERE queue_name = ?1 AND finished_at IS NULL AND give_up_at <= ?2");
    update.BindAll(queueName, now).Run();
}

// One call removes at most limit tickets without a match and at most limit matches, so a larger
// backlog is worked off over several calls.
void MatchmakingStore::Purge(std::int64_t now, int limit) {
    auto bound = static_cast<std::int64_t>(limit);
    // Finished tickets of no match (their own index holds exactly these)...
    const char* unmatched =
        "SELECT ticket_id FROM mm_tickets WHERE finished_at IS NOT NULL AND match_id IS NULL AND finished_at <= ?1 "
        "LIMIT ?2";
    // The players go first, because the subquery finds them through the ticket rows that the
    // second delete removes.
    auto ticketPlayers = db_.Prepare(std::string("DELETE FROM mm_ticket_players WHERE ticket_id IN (") + unmatched + ")");
    ticketPlayers.BindAll(now - kFinishedTicketKeptMillis, bound).Run();
    auto tickets = db_.Prepare(std::string("DELETE FROM mm_tickets WHERE ticket_id IN (") + unmatched + ")");
    tickets.BindAll(now - kFinishedTicketKeptMillis, bound).Run();

    // ...then old matches with the tickets they list.
    std::vector<std::pair<std::string, std::string>> old;
    // Matched tickets were passed over above and stay until their match is old, since FindMatch
    // needs their players. The rows are collected before the first delete, so the read is finished
    // when its table changes.
    auto read = db_.Prepare("SELECT match_id, tickets FROM mm_matches WHERE created_at <= ?1 LIMIT ?2");
    read.BindAll(now - kMatchKeptMillis, bound);
    while (read.Step()) old.emplace_back(read.Text(0), read.Text(1));
    auto deletePlayers = db_.Prepare("DELETE FROM mm_ticket_players WHERE ticket_id = ?1");
    auto deleteTicket = db_.Prepare("DELETE FROM mm_tickets WHERE ticket_id = ?1");
    auto deleteMatch = db_.Prepare("DELETE FROM mm_matches WHERE match_id = ?1");
    for (const auto& [matchId, listed] : old) {
        for (const auto& ticketId : json::parse(listed).get<std::vector<std::string>>()) {
            deletePlayers.Reset();
            deletePlayers.Bind(1, ticketId).Run();
            deleteTicket.Reset();
            deleteTicket.Bind(1, ticketId).Run();
        }
        deleteMatch.Reset();
        deleteMatch.Bind(1, matchId).Run();
    }
}

// Sorting by ordinal puts the creator first and the others in the order they joined.
std::vector<MatchmakingTicketPlayer> MatchmakingStore::Players(const std::string& ticketId) {
    auto read = db_.Prepare(
        "SELECT player_id, entity_id, killer, attributes FROM mm_ticket_players WHERE ticket_id = ?1 ORDER BY ordinal");
    read.Bind(1, ticketId);
    std::vector<MatchmakingTicketPlayer> players;
    while (read.Step()) players.push_back({read.Text(0), read.Text(1), read.Int(2) != 0, read.Text(3)});
    return players;
}

// Groups random hex digits as 8-4-4-4-12; the fixed positions below count on 32 digits.
std::string MatchmakingStore::NewGuid() {
    auto hex = SecureTokens::NewId(16);
    // Lower case has to come before the digit lookup below, which knows only lower-case letters.
    std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Version 4, variant 1, as a random GUID is written.
    hex[12] = '4';
    // Keeps the low two bits of the digit, so the result is one of 8, 9, a and b: e is 14, 14 & 3
    // is 2, which gives a.
    hex[16] = "89ab"[std::string("0123456789abcdef").find(hex[16]) & 3];
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

}  // namespace Orvik::Services::Backend
