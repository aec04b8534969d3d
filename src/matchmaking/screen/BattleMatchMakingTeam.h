/*
 * Declares the two interfaces through which the matchmaking screen reaches team and search logic.
 * The team side starts or joins a search and hands back a job, and the job then reports the
 * outcome through its streams until the search is matched, canceled or cut off. State can be read
 * directly or followed through the team's own streams.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/AuthenticationContext.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/PlayerRank.h"
#include "src/pubsub/TeamMessageData.h"

namespace Orvik {

// Forward declarations are enough here because these types appear only behind shared_ptr.
class BattleMatchMakingUIArg;
class MatchMakingQueue;

namespace MatchMaking {
class MatchMakingSession;
}  // namespace MatchMaking

// One search as the matchmaking screen follows it.
class IBattleMatchMakingJob {
public:
    using Unit = Platform::Reactive::Unit;
    using QueuePtr = std::shared_ptr<const MatchMakingQueue>;
    using SessionPtr = std::shared_ptr<MatchMaking::MatchMakingSession>;
    using MatchedEvent = std::pair<QueuePtr, SessionPtr>;

    // Jobs are held as JobPtr, so the destructor is virtual to let an implementation be destroyed
    // through the interface.
    virtual ~IBattleMatchMakingJob() = default;
    // Carries the queue along with the session, so a subscriber learns which queue produced the
    // match.
    virtual Platform::Reactive::Observable<MatchedEvent> OnMatched() const = 0;
    virtual Platform::Reactive::Observable<SessionPtr> OnJoinedRoom() const = 0;
    // A cancel and a network abort arrive on separate streams; a screen that has to leave its
    // searching state in both cases must subscribe to both.
    virtual Platform::Reactive::Observable<Unit> OnCanceled() const = 0;
    virtual Platform::Reactive::Observable<Unit> OnNetworkAborted() const = 0;
    virtual void NotifyJoinedRoom() = 0;
    virtual Platform::Async::Task<> Cancel() = 0;
};

// What the matchmaking screen uses of the player's team and its searches.
class IBattleMatchMakingTeam {
public:
    using EntityKey = Platform::Backend::EntityKey;
    using QueuePtr = std::shared_ptr<const MatchMakingQueue>;
    using JobPtr = std::shared_ptr<IBattleMatchMakingJob>;

    // Holds both identifiers of a player because the interface uses both: Kick and TransferLeader
    // take an EntityKey, while LeaderBackendId returns a string id. Finding the leader's Entity
    // means matching BackendId over Members().
    struct Member {
        EntityKey Entity;
        std::string BackendId;
    };

    virtual ~IBattleMatchMakingTeam() = default;

    virtual bool AnyTeamJoined() const = 0;
    // A current team object exists (it may still be loading its members).
    virtual bool HasCurrentTeam() const = 0;
    virtual bool IsLeader() const = 0;
    // In the team's member order, the local player included.
    virtual std::vector<Member> Members() const = 0;
    // An empty optional has to be handled apart from an id that matches no member.
    virtual std::optional<std::string> LeaderBackendId() const = 0;

    virtual Platform::Async::Task<bool> CheckAllMembersAlive() = 0;
    // The search is described in full by the caller: queue, side, rank, character and stage.
    virtual Platform::Async::Task<JobPtr> StartMatchMaking(QueuePtr queue, bool isKiller, SharedModels::PlayerRank rank,
                                                           CharacterWithSkin characterWithSkin, std::string stageId,
                                                           std::int32_t stageVariation) = 0;
    // Takes a ticket id in place of the side and stage that StartMatchMaking needs. Both return a
    // JobPtr, so the caller can follow either kind of search with the same code.
    virtual Platform::Async::Task<JobPtr> JoinMatchMakingTicket(CharacterWithSkin characterWithSkin, QueuePtr queue,
                                                                std::string ticketId, SharedModels::PlayerRank rank) = 0;
    // Needs no job handle, unlike the job's own Cancel.
    virtual Platform::Async::Task<> CancelMatchMaking() = 0;
    virtual Platform::Async::Task<> LeaveTeam() = 0;
    virtual Platform::Async::Task<> Kick(EntityKey member) = 0;
    virtual Platform::Async::Task<> TransferLeader(EntityKey from, EntityKey to) = 0;
    virtual void SetMatchMakingReady(bool ready) = 0;
    virtual void SetMatchMakingSceneArg(std::shared_ptr<const BattleMatchMakingUIArg> arg) = 0;
    // The running search, or null.
    virtual JobPtr CurrentJob() const = 0;

    virtual Platform::Reactive::Observable<bool> OnTeamJoined() const = 0;
    virtual Platform::Reactive::Observable<Platform::Reactive::Unit> OnMemberChanged() const = 0;
    virtual Platform::Reactive::Observable<TeamMessageStartMatchMaking> OnStartMatchMakingRequested() const = 0;
    virtual Platform::Reactive::Observable<bool> OnReadyToStartMatchMaking() const = 0;
};

}  // namespace Orvik
