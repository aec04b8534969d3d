#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/MultiplayerModels.h"
#include "src/login/session/BackendSession.h"
#include "src/matchmaking/MatchMakingPlayer.h"
#include "src/settings/MatchMakingQueue.h"

namespace Orvik::MatchMaking {

// One player's view of a matchmaking: the queue, the players found so far (by entity id, in the
// order they were added), the ticket state, the match id that names the realtime room, and whether
// this player hosts that room.
class MatchMakingSession {
public:
    // The names other than None are the service's ticket statuses.
    enum class State : std::int32_t {
        None = 0,
        WaitingForPlayers = 1,
        WaitingForMatch = 2,
        WaitingForServer = 3,
        Canceled = 4,
        Matched = 5,
    };

    MatchMakingSession(std::shared_ptr<const Authentication::BackendSession> playerSession,
                       std::shared_ptr<const Orvik::MatchMakingQueue> matchMakingQueue, bool isHost);
    // A later player with the same entity id replaces an earlier one.
    MatchMakingSession(std::shared_ptr<const Authentication::BackendSession> playerSession,
                       std::shared_ptr<const Orvik::MatchMakingQueue> matchMakingQueue, bool isHost,
                       const std::vector<std::shared_ptr<MatchMakingPlayer>>& players);

    const std::shared_ptr<const Authentication::BackendSession>& PlayerSession() const { return playerSession_; }
    const std::shared_ptr<const Orvik::MatchMakingQueue>& MatchMakingQueue() const { return matchMakingQueue_; }
    // In insertion order; each player is stored under its entity id.
    const std::vector<std::shared_ptr<MatchMakingPlayer>>& Players() const { return players_; }
    // The player stored under that entity id, or null.
    std::shared_ptr<MatchMakingPlayer> FindPlayer(const std::string& entityId) const;
    State CurrentState() const { return currentState_; }
    const std::string& MatchId() const { return matchId_; }
    const std::string& RoomId() const { return roomId_; }
    // Only the room id; SetMatchId sets both.
    void SetRoomId(std::string roomId) { roomId_ = std::move(roomId); }
    bool IsHost() const { return isHost_; }

    // The player under the own entity id; std::out_of_range when the session has none.
    std::shared_ptr<MatchMakingPlayer> Me() const;
    // The queue's name; empty without a queue.
    std::string QueueName() const;
    bool IsMatched() const { return currentState_ == State::Matched; }
    bool IsCancelled() const { return currentState_ == State::Canceled; }

    // Takes the ticket's players and state; a matched session ignores it.
    void Update(const Platform::Backend::GetMatchmakingTicketResult& ticket);
    // Takes the match's players (role, name and team) and its id as match and room id.
    void Update(const Platform::Backend::GetMatchResult& match);
    // Sets MatchId and RoomId to the id.
    void SetMatchId(const std::string& id);
    // Stores the player under its entity id, replacing any player with that id.
    void AddPlayer(std::shared_ptr<MatchMakingPlayer> player);

private:
    std::shared_ptr<const Authentication::BackendSession> playerSession_;
    std::shared_ptr<const Orvik::MatchMakingQueue> matchMakingQueue_;
    std::vector<std::shared_ptr<MatchMakingPlayer>> players_;
    State currentState_ = State::None;
    std::string matchId_;
    std::string roomId_;
    bool isHost_;
};

// The state named exactly by a ticket status; None for any other text.
MatchMakingSession::State ParseState(const std::string& status);

}  // namespace Orvik::MatchMaking
