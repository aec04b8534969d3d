#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/backend/AuthenticationContext.h"
#include "platform/backend/MultiplayerModels.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/data/PlayerRank.h"
#include "src/login/session/BackendSession.h"
#include "src/matchmaking/MatchMakingAPI.h"
#include "src/matchmaking/MatchMakingPlayer.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/matchmaking/MatchMakingTicket.h"
#include "src/settings/MatchMakingQueue.h"

namespace Orvik::MatchMaking {

// One player's matchmaking run: clears the player's old tickets in the queue, creates a ticket (or
// joins a team leader's), polls it 3 s after the start and then every 6 s until it is matched or
// cancelled, reads the match, and announces the outcome. Hold it in a std::shared_ptr: its polling
// keeps it alive until the polling ends.
class MatchMaker : public std::enable_shared_from_this<MatchMaker> {
public:
    explicit MatchMaker(std::shared_ptr<const Authentication::BackendSession> playerSession);
    ~MatchMaker();

    // The session, once matched and the match read.
    Platform::Reactive::Observable<std::shared_ptr<MatchMakingSession>> OnMatched() const { return onMatched_; }
    // The session, when the run ends without a match (a cancel, the service giving up, or a failure).
    Platform::Reactive::Observable<std::shared_ptr<MatchMakingSession>> OnCancelled() const { return onCancelled_; }

    const std::shared_ptr<const Authentication::BackendSession>& PlayerSession() const { return playerSession_; }
    MatchMakingAPI& Api() { return api_; }
    // A ticket this matchmaker created or joined is being worked on.
    bool IsRunning() const { return isRunning_; }
    // The player's own entry, after the match.
    const std::shared_ptr<MatchMakingPlayer>& Me() const { return me_; }
    // The backend id of the match's killer-side player.
    const std::string& KillerPlayerId() const { return killerPlayerId_; }
    const std::optional<MatchMakingTicket>& CurrentTicket() const { return currentTicket_; }

    // While running, answers the current ticket (absent while it is being created) and sends nothing.
    Platform::Async::Task<std::optional<MatchMakingTicket>> StartMatchMaking(
        std::shared_ptr<const Orvik::MatchMakingQueue> queue, bool isKiller, std::optional<SharedModels::PlayerRank> rank);
    Platform::Async::Task<std::optional<MatchMakingTicket>> StartMatchMaking(
        std::shared_ptr<const Orvik::MatchMakingQueue> queue, bool isKiller, std::optional<SharedModels::PlayerRank> rank,
        std::vector<Platform::Backend::EntityKey> members);
    // Follows another player's (a team leader's) ticket, as survivor side.
    Platform::Async::Task<> JoinMatchMaking(std::shared_ptr<const Orvik::MatchMakingQueue> queue, std::string ticketId,
                                            std::optional<SharedModels::PlayerRank> rank);
    // Cancels the current ticket and returns once the polling has ended (after OnCancelled, or
    // OnMatched when the match won the race). A cancelled token ends the wait with
    // OperationCanceledException.
    Platform::Async::Task<> CancelMatchMaking(Platform::Async::CancellationToken token = {});
    // The player's ticket ids in the queue.
    Platform::Async::Task<std::vector<std::string>> GetMatchmakingTicket(const Orvik::MatchMakingQueue& queue);

private:
    Platform::Async::Task<> RemoveExistingTickets(const Orvik::MatchMakingQueue& queue);
    Platform::Async::Task<> Poll(std::shared_ptr<MatchMakingSession> session);
    void StatusUpdated(MatchMakingSession& session, Platform::Backend::GetMatchmakingTicketResult record);
    Platform::Async::Task<> Matched(std::shared_ptr<MatchMakingSession> session);
    void Cancelled(const std::shared_ptr<MatchMakingSession>& session);
    // Ends a run that failed: cancels its ticket as far as one exists, then reports it cancelled.
    Platform::Async::Task<> Abandon(std::shared_ptr<MatchMakingSession> session, std::string what);
    void Log(const std::string& text) const;

    Platform::Reactive::Subject<std::shared_ptr<MatchMakingSession>> onMatched_;
    Platform::Reactive::Subject<std::shared_ptr<MatchMakingSession>> onCancelled_;
    std::shared_ptr<Platform::Async::CancellationTokenSource> cancellationTokenSource_;
    std::optional<Platform::Backend::GetMatchmakingTicketResult> currentStatus_;
    std::shared_ptr<const Authentication::BackendSession> playerSession_;
    MatchMakingAPI api_;
    bool isRunning_ = false;
    std::shared_ptr<MatchMakingPlayer> me_;
    std::string killerPlayerId_;
    std::optional<MatchMakingTicket> currentTicket_;
};

}  // namespace Orvik::MatchMaking
