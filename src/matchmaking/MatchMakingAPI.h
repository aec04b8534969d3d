#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/MultiplayerModels.h"
#include "src/data/PlayerRank.h"
#include "src/login/session/BackendSession.h"
#include "src/matchmaking/MatchMakingRequest.h"
#include "src/matchmaking/MatchMakingTicket.h"
#include "src/settings/MatchMakingQueue.h"

namespace Orvik::MatchMaking {

// The six ticket operations of the matchmaking service on behalf of one logged-in player. Calls go
// to the service directly, with the session's authentication context, so the application's global
// error dialog never sees them: a refusal fails the call with std::runtime_error("Failed " + report).
class MatchMakingAPI {
public:
    explicit MatchMakingAPI(std::shared_ptr<const Authentication::BackendSession> backendSession);

    const std::shared_ptr<const Authentication::BackendSession>& BackendSession() const { return backendSession_; }

    Platform::Async::Task<MatchMakingTicket> CreateTicket(MatchMakingRequest request);
    Platform::Async::Task<> CancelTicket(std::string queueName, std::string ticketId);
    Platform::Async::Task<> CancelTicket(const MatchMakingTicket& ticket);
    Platform::Async::Task<Platform::Backend::GetMatchmakingTicketResult> FetchTicketStatus(const MatchMakingTicket& ticket);
    Platform::Async::Task<Platform::Backend::GetMatchResult> GetMatch(std::string matchId, const MatchMakingTicket& ticket);
    // The caller's own ticket ids in the queue.
    Platform::Async::Task<std::vector<std::string>> ListMatchmakingTicketsForPlayer(const Orvik::MatchMakingQueue& queue);
    // Always joins as survivor side.
    Platform::Async::Task<> JoinMatchMakingTicket(const Orvik::MatchMakingQueue& queue, std::string ticketId,
                                                  std::optional<SharedModels::PlayerRank> rank);

    // The logged-in player's ticket entry. std::out_of_range for a rank outside Beginner to Prime.
    Platform::Backend::MatchmakingPlayer CreatePlayer(bool isKiller, const std::optional<SharedModels::PlayerRank>& rank) const;

private:
    std::shared_ptr<const Authentication::BackendSession> backendSession_;
};

}  // namespace Orvik::MatchMaking
