#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvik::Services::Backend {

class SqliteDatabase;

struct MatchmakingQueueRecord {
    std::string name;
    int minUsers = 1;
    int maxUsers = 1;
    int maxTeamMembers = 1;
};

enum class MatchmakingTicketStatus { WaitingForPlayers, WaitingForMatch, Matched, Canceled };
std::string_view MatchmakingTicketStatusName(MatchmakingTicketStatus status);

struct MatchmakingTicketPlayer {
    std::string playerId;
    std::string entityId;
    bool killer = false;
    std::string attributes;  // the stored attribute object, JSON text
};

struct MatchmakingTicketRecord {
    std::string ticketId;
    std::string queueName;
    std::string creatorId;
    std::string creatorEntityId;
    MatchmakingTicketStatus status = MatchmakingTicketStatus::WaitingForMatch;
    // Entity ids of the players the creator named to join; none when it named nobody.
    std::optional<std::vector<std::string>> listed;
    int giveUpSeconds = 0;
    std::int64_t giveUpAt = 0;
    std::int64_t createdAt = 0;
    // The address its creator's request came from, as the admission counts it; empty from an
    // in-process caller that named none.
    std::string source;
    std::optional<std::int64_t> finishedAt;
    std::optional<std::string> matchId;
    std::optional<std::string> cancelReason;
    std::vector<MatchmakingTicketPlayer> players;  // the creator first, then members as they joined

    bool Waiting() const {
        return status == MatchmakingTicketStatus::WaitingForPlayers || status == MatchmakingTicketStatus::WaitingForMatch;
    }
    bool HasPlayer(const std::string& playerId) const;
};

// A ticket as the matcher weighs it.
struct MatchmakingCandidate {
    std::string ticketId;
    std::int64_t createdAt = 0;
    bool killer = false;
    int players = 1;
};

struct MatchmakingMatchPlayer {
    std::string playerId;
    std::string entityId;
    std::string attributes;
    std::string teamId;
};

struct MatchmakingMatchRecord {
    std::string matchId;
    std::string queueName;
    std::string hostPlayerId;
    std::int64_t createdAt = 0;
    std::vector<MatchmakingMatchPlayer> players;  // the killer's ticket first, then the others oldest first

    bool HasPlayer(const std::string& playerId) const;
};

// Queues, tickets and matches. Who may do what is the operations' business; this store keeps rows
// and answers a ticket past its give-up time as timed out before housekeeping has written so.
class MatchmakingStore {
public:
    static constexpr std::int64_t kFinishedTicketKeptMillis = 10 * 60 * 1000;
    static constexpr std::int64_t kMatchKeptMillis = 60 * 60 * 1000;

    explicit MatchmakingStore(SqliteDatabase& db) : db_(db) {}

    void ReplaceQueues(const std::vector<MatchmakingQueueRecord>& queues);
    std::optional<MatchmakingQueueRecord> FindQueue(const std::string& name);
    std::vector<MatchmakingQueueRecord> Queues();

    // Tickets of the queue that are not finished (past their give-up time included).
    std::size_t WaitingCount(const std::string& queueName);
    // Of those, the ones from `source`.
    std::size_t WaitingCountFrom(const std::string& queueName, const std::string& source);
    // The source holding the most of the queue's unfinished tickets (ties: the one whose oldest is
    // older), with that count; none in an empty queue.
    std::optional<std::pair<std::string, std::size_t>> MostWaitingSource(const std::string& queueName);
    // The oldest unfinished ticket of the queue from `source`.
    std::optional<std::string> OldestWaitingFrom(const std::string& queueName, const std::string& source);
    // Tickets created at `since` or later, finished ones included, in every queue: from one
    // source, or by one creator.
    std::size_t CreatedSinceFrom(const std::string& source, std::int64_t since);
    std::size_t CreatedSinceBy(const std::string& creatorId, std::int64_t since);
    // `ticket` with its creator as its only player.
    void InsertTicket(const MatchmakingTicketRecord& ticket);
    std::optional<MatchmakingTicketRecord> FindTicket(const std::string& queueName, const std::string& ticketId,
                                                      std::int64_t now);
    void AddPlayer(const std::string& ticketId, const MatchmakingTicketPlayer& player, int ordinal);
    void SetWaitingForMatch(const std::string& ticketId);
    void Cancel(const std::string& ticketId, const std::string& reason, std::int64_t now);
    // The waiting tickets the player created or joined, oldest first; an empty queue name: in every queue.
    std::vector<std::string> WaitingTicketsOf(const std::string& playerId, const std::string& queueName,
                                              std::int64_t now);

    // Whether a killer's ticket waits for a match: without one no match can form.
    bool KillerWaits(const std::string& queueName, std::int64_t now);
    // The tickets that wait for a match and may still be matched, oldest first.
    std::vector<MatchmakingCandidate> Candidates(const std::string& queueName, std::int64_t now);
    // One match of these tickets (the killer's first); their players become its players.
    void FormMatch(const std::string& queueName, const std::string& matchId,
                   const std::vector<std::string>& ticketIds, std::int64_t now);
    // Empty queue name: in any queue.
    std::optional<MatchmakingMatchRecord> FindMatch(const std::string& queueName, const std::string& matchId);

    // Housekeeping: writes the queue's tickets past their give-up time as timed out, and forgets
    // finished tickets and matches past their keeping time (at most `limit` of each a call).
    void TimeOutDue(const std::string& queueName, std::int64_t now);
    void Purge(std::int64_t now, int limit = 5000);

    // A new random GUID, lower-case with hyphens.
    static std::string NewGuid();

private:
    std::vector<MatchmakingTicketPlayer> Players(const std::string& ticketId);

    SqliteDatabase& db_;
};

}  // namespace Orvik::Services::Backend
