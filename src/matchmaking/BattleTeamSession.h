#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/GroupModels.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/data/ChatMessage.h"
#include "src/data/Notification.h"
#include "src/login/session/BackendSession.h"
#include "src/pubsub/AbstractDisposableCollection.h"
#include "src/pubsub/TeamMessage.h"
#include "src/pubsub/TeamPubSubConnection.h"

namespace Orvik {
class BattleMatchMakingUIArg;
class BattleTeam;
class BattleTeamPlayer;
class MatchMakingQueue;
}  // namespace Orvik

namespace Orvik::MatchMaking {

class MatchMakingTicket;

// The logged-in player's live battle team: the team as a backend group, its channel, who is ready
// for matchmaking, and the team operations. One per login; made with Create.
//
// Messages on the channel are trusted only as far as the sender the pub/sub service stamped on
// them: a sender who is not among the team's members is ignored (its "MemberChanged" still
// re-reads the members, which asks the backend and takes nothing from the message),
// "StartMatchMaking" and "NotifyMatchMakingQueue" count only from a member holding the leader role,
// and readiness and pongs only for the sender's own id and entity.
class BattleTeamSession : public AzureWebPubSub::AbstractDisposableCollection,
                          public std::enable_shared_from_this<BattleTeamSession> {
    struct Passkey {};

public:
    using SessionPtr = std::shared_ptr<const Authentication::BackendSession>;
    using ConnectionPtr = std::shared_ptr<AzureWebPubSub::TeamPubSubConnection>;
    using GroupNotification = AzureWebPubSub::TeamPubSubConnection::GroupNotification;
    using ChatMessagePtr = AzureWebPubSub::TeamPubSubConnection::ChatMessagePtr;
    using Invitation = Platform::Backend::GroupInvitation;

    // Seconds of game time the liveness check waits for pongs.
    static constexpr double kPongWaitSeconds = 3.0;

    // Also starts announcing readiness on every change of the channel state or the wish.
    static std::shared_ptr<BattleTeamSession> Create(SessionPtr session);
    BattleTeamSession(Passkey, SessionPtr session);
    ~BattleTeamSession() override;

    // --- state
    const SessionPtr& BackendSession() const;
    const std::shared_ptr<Orvik::BattleTeamPlayer>& BattleTeamPlayer() const { return battleTeamPlayer_; }
    // The first of the player's teams; the session works with that one only.
    std::shared_ptr<BattleTeam> CurrentTeam() const;
    bool AnyTeamJoined() const { return CurrentTeam() != nullptr; }
    bool IsTeamJoined() const { return AnyTeamJoined(); }
    bool IsLeader() const;
    // The queue of the last matchmaking screen opened, or null.
    const MatchMakingQueue* CurrentMatchMakingQueue() const;
    // That queue's team size; 1 without one.
    int MaxTeamSize() const;
    bool FullFilled() const;

    const ConnectionPtr& TeamPubSubConnection() const { return teamPubSubConnection_; }
    void SetTeamPubSubConnection(ConnectionPtr connection) { teamPubSubConnection_ = std::move(connection); }
    const std::shared_ptr<const BattleMatchMakingUIArg>& CurrentMatchMakingSceneArg() const { return currentMatchMakingSceneArg_; }
    void SetCurrentMatchMakingSceneArg(std::shared_ptr<const BattleMatchMakingUIArg> arg) { currentMatchMakingSceneArg_ = std::move(arg); }
    const std::set<std::string>& ReadyMatchMakingPlayers() const { return readyMatchMakingPlayers_; }

    // --- streams
    // True after creating, joining or restoring a team; false after every leave.
    Platform::Reactive::Observable<bool> OnTeamJoined() const { return onTeamJoined_; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnMemberChanged() const { return onMemberChanged_; }
    // Every accepted "StartMatchMaking", the leader's own echo included.
    Platform::Reactive::Observable<TeamMessageStartMatchMaking> OnStartMatchMakingRequested() const { return onStartMatchMakingRequested_; }
    // CanStartMatchMaking whenever the ready set or the members changed.
    Platform::Reactive::Observable<bool> OnMatchMakingEnabledChangedChanged() const { return onMatchMakingEnabledChanged_; }
    Platform::Reactive::Observable<ChatMessagePtr> OnChatMessage() const { return onChatMessage_; }
    // Every accepted team message, after it was handled.
    Platform::Reactive::Observable<GroupNotification> OnNotification() const { return onNotification_; }
    Platform::Reactive::Observable<std::string> OnMatchMakingQueueNotified() const { return onMatchMakingQueueNotified_; }
    // The current value first, then every change.
    Platform::Reactive::Observable<bool> OnTeamPubSubReady() const { return teamPubSubReady_; }

    // --- team membership
    Platform::Async::Task<> Restore();
    Platform::Async::Task<> CreateTeam();
    // Leaves the current team if any and tells the others while the channel is up; the ready set,
    // the channel and the false on OnTeamJoined follow also when a step before failed.
    Platform::Async::Task<> LeaveTeam();
    // Creates a team first when there is none; "You are not leader" for a member.
    Platform::Async::Task<> Invite(std::string playerId);
    Platform::Async::Task<> AcceptInvitation(SharedModels::BattleTeamNotification notification);
    Platform::Async::Task<> AcceptInvitation(Invitation invitation);
    Platform::Async::Task<> DeclineInvitation(SharedModels::BattleTeamNotification notification);
    Platform::Async::Task<> DeclineInvitation(std::optional<Invitation> invitation);
    Platform::Async::Task<> RefreshMembers();
    Platform::Async::Task<> RefreshOpportunities();

    // --- readiness
    void AddMatchMakingReadyPlayer(const std::string& playerId);
    void RemoveMatchMakingReadyPlayer(const std::string& playerId);
    bool CanStartMatchMaking() const;
    void SetMatchMakingReady(bool ready);

    // --- channel
    Platform::Async::Task<> ConnectTeamPubSub();
    void DisconnectTeamPubSub();
    // Pings, waits kPongWaitSeconds, kicks the silent; true when every member answered.
    Platform::Async::Task<bool> CheckAllMembersAlive();
    Platform::Async::Task<> NotifyMemberChanged();
    Platform::Async::Task<> NotifyReadyMatchMaking(bool ready);
    Platform::Async::Task<> NotifyStartMatchMaking(const MatchMakingTicket& ticket);
    Platform::Async::Task<> NotifyStartMatchMaking(std::string ticketId, std::string queueName);
    Platform::Async::Task<> NotifyMatchMakingQueue(const MatchMakingQueue& queue);

    // One received team message; what the channel hands on comes here.
    void HandleNotification(const GroupNotification& notification);

    // Closes the channel, then ends every subscription tied to the session; sends nothing.
    using AbstractDisposableCollection::Dispose;

protected:
    void Dispose(bool disposing) override;
    // The channel of a group, not yet connected.
    virtual Platform::Async::Task<ConnectionPtr> CreateTeamPubSubConnection(std::string groupId);

private:
    // A member as last read: who may speak on the channel and in which capacity.
    struct KnownMember {
        std::string playerId;
        std::string entityId;
        std::string entityType;
        bool leader = false;
    };

    void Start();
    // The members as last read: the live list unless a fetch has emptied it meanwhile.
    const std::vector<KnownMember>& KnownMembers();
    const KnownMember* FindKnownMember(const std::string& playerId);
    enum class Verdict { Accept, Drop, ReadMembersFirst };
    Verdict Judge(const GroupNotification& notification, const ITeamMessageData& payload, std::string& why);
    void Act(const GroupNotification& notification, const ITeamMessageData& payload);
    // For a leader's message that the list as last read cannot confirm (a new leader's first
    // words): the members are read again and the message judged once more.
    Platform::Async::Task<> ActAfterReadingMembers(GroupNotification notification, std::shared_ptr<ITeamMessageData> payload);
    void LogDropped(const GroupNotification& notification, const ITeamMessageData& payload, const std::string& why) const;
    void OnTeamPubSubLost(const ConnectionPtr& connection);
    Platform::Async::Task<> SendTeamMessage(std::string groupId, TeamMessage message);
    bool ChannelUp() const;

    std::shared_ptr<Orvik::BattleTeamPlayer> battleTeamPlayer_;
    Platform::Reactive::Subject<bool> onTeamJoined_;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onMemberChanged_;
    Platform::Reactive::Subject<TeamMessageStartMatchMaking> onStartMatchMakingRequested_;
    Platform::Reactive::Subject<bool> onMatchMakingEnabledChanged_;
    Platform::Reactive::Subject<ChatMessagePtr> onChatMessage_;
    Platform::Reactive::Subject<GroupNotification> onNotification_;
    Platform::Reactive::Subject<std::string> onMatchMakingQueueNotified_;
    Platform::Reactive::ReactiveProperty<bool> teamPubSubReady_{false};
    Platform::Reactive::ReactiveProperty<bool> matchMakingReady_{false};
    ConnectionPtr teamPubSubConnection_;
    std::shared_ptr<const BattleMatchMakingUIArg> currentMatchMakingSceneArg_;
    std::set<std::string> readyMatchMakingPlayers_;
    std::vector<KnownMember> knownMembers_;
    std::string knownMembersGroupId_;
    // Set by the loss notice of the current channel: nothing more is sent over it.
    bool teamPubSubLost_ = false;
};

}  // namespace Orvik::MatchMaking
