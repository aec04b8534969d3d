#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/AuthenticationContext.h"
#include "platform/backend/GroupModels.h"
#include "platform/core/Object.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/PlayerRank.h"
#include "src/matchmaking/MatchMakingTicket.h"
#include "src/pubsub/IChatController.h"
#include "src/utils/TaskQueue.h"

namespace Platform::Scenes {
class SceneReference;
}  // namespace Platform::Scenes

namespace Orvik {
class BattleMatchMakingUIArg;
class BattleTeam;
class IncomingTeamInvitationNotification;
class MatchMakingQueue;
class StringTable;
class TeamMessageStartMatchMaking;
}  // namespace Orvik

namespace Orvik::Authentication {
class BackendSession;
}  // namespace Orvik::Authentication

namespace Orvik::AzureWebPubSub {
class IPubSubLogin;
class NotificationPubSubController;
}  // namespace Orvik::AzureWebPubSub

namespace Orvik::SharedModels {
struct BattleTeamNotification;
}  // namespace Orvik::SharedModels

namespace Orvik::RemoteAPI {
class BackendOtherPlayerAPI;
}  // namespace Orvik::RemoteAPI

namespace Orvik::Repository {
class PlayerPublicProfileRepository;
}  // namespace Orvik::Repository

namespace Orvik::MatchMaking {

class BattleTeamSession;
class IncomingTeamInvitationNotificationAsyncFactory;
class MatchMakerJob;

// What the controller does with one matchmaking job. The job lives above this layer; the team
// installer adapts each new job to this.
class MatchMakerJobHandle {
public:
    using QueuePtr = std::shared_ptr<const Orvik::MatchMakingQueue>;
    using Ticket = std::optional<MatchMakingTicket>;

    virtual ~MatchMakerJobHandle() = default;
    // The job while its object exists; null once it has finished or been cancelled.
    virtual MatchMakerJob* Job() const = 0;
    virtual Platform::Async::Task<Ticket> StartMatchMaking(QueuePtr queue, bool isKiller,
                                                              std::optional<SharedModels::PlayerRank> rank,
                                                              CharacterWithSkin characterWithSkin, std::string stageId,
                                                              std::int32_t stageVariation,
                                                              std::vector<Platform::Backend::EntityKey> members) = 0;
    virtual Platform::Async::Task<> JoinMatchMakingTicket(CharacterWithSkin characterWithSkin, QueuePtr queue,
                                                          std::string ticketId,
                                                          std::optional<SharedModels::PlayerRank> rank) = 0;
    virtual Platform::Async::Task<> Cancel() = 0;
};

// The application-wide owner of the player's battle team: a fresh team session at every login,
// incoming invitations shown one at a time, the team operations behind the loading barrier, one
// matchmaking job at a time for the player or the team, and the team channel's chat.
class BattleTeamSessionController : public UniqueBehaviour<BattleTeamSessionController>, public IChatController {
public:
    using SessionPtr = std::shared_ptr<const Authentication::BackendSession>;
    using NotificationPtr = std::shared_ptr<const SharedModels::BattleTeamNotification>;
    using Invitation = Platform::Backend::GroupInvitation;
    using EntityKey = Platform::Backend::EntityKey;
    using ChatMessagePtr = std::shared_ptr<const SharedModels::IChatMessageData>;
    // Makes a new job (on an object of its own, injected) and hands the controller its controls.
    using JobFactory = std::function<std::shared_ptr<MatchMakerJobHandle>()>;

    static constexpr std::size_t kCommentLogSize = 100;
    // Scenes during which an incoming invitation waits: the battle, the tutorial battle, the match
    // room.
    static const std::vector<std::string>& SceneNames();

    struct Dependencies {
        std::shared_ptr<AzureWebPubSub::NotificationPubSubController> notificationPubSubController;
        std::shared_ptr<Repository::PlayerPublicProfileRepository> playerPublicProfileRepository;
        std::shared_ptr<IncomingTeamInvitationNotificationAsyncFactory> notificationFactory;
        JobFactory matchmakerJobFactory;
        std::shared_ptr<RemoteAPI::BackendOtherPlayerAPI> backendOtherPlayerAPI;
        std::shared_ptr<StringTable> stringTable;
        std::shared_ptr<const Platform::Scenes::SceneReference> battleMatchMakingSceneAssetReference;
        // Each login, the latest one first.
        std::shared_ptr<AzureWebPubSub::IPubSubLogin> login;
        // Whether a battle session exists (the battle layer sits above this one).
        std::function<bool()> battleSessionExists;
    };

    BattleTeamSessionController();
    ~BattleTeamSessionController() override;

    // Stores the services, then starts the controller's subscriptions once the engine starts it.
    void Inject(Dependencies dependencies);

    // Team state; those reading the session need a login first.
    const std::shared_ptr<BattleTeamSession>& Session() const { return session_; }
    bool IsLeader() const;
    std::shared_ptr<BattleTeam> CurrentTeam() const;
    virtual bool AnyTeamJoined() const;
    Platform::Reactive::Observable<bool> OnTeamJoined() const { return onTeamJoined_; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnMemberChanged() const { return onMemberChanged_; }
    std::vector<Invitation> IncomingInvitations() const;
    // The argument the last matchmaking screen stored since the login; null before.
    virtual std::shared_ptr<const BattleMatchMakingUIArg> CurrentMatchMakingSceneArg() const;
    // A session whose team channel is connected and whose team is as large as the queue admits.
    bool FullFilled() const;

    // Team operations; without a session (before the first login) they do nothing.
    Platform::Async::Task<> Notify(NotificationPtr notification);
    Platform::Async::Task<> InitializeSession(SessionPtr session);
    virtual Platform::Async::Task<> LeaveTeam();
    Platform::Async::Task<> AcceptInvitation(Invitation invitation);
    Platform::Async::Task<> AcceptInvitation(IncomingTeamInvitationNotification* notificationUI, NotificationPtr notification);
    Platform::Async::Task<> DeclineInvitation(Invitation invitation);
    Platform::Async::Task<> DeclineInvitation(IncomingTeamInvitationNotification* notificationUI, NotificationPtr notification);
    Platform::Async::Task<> RefreshMembers();
    Platform::Async::Task<> Invite(std::string playerId);
    Platform::Async::Task<> Kick(EntityKey member);
    Platform::Async::Task<> TransferLeader(EntityKey from, EntityKey to);

    // Matchmaking: one job at a time, for the player alone or for the team it leads.
    Platform::Async::Task<MatchMakerJob*> StartMatchMaking(std::shared_ptr<const Orvik::MatchMakingQueue> queue, bool isKiller,
                                                   SharedModels::PlayerRank rank, CharacterWithSkin characterWithSkin,
                                                   std::string stageId, std::int32_t stageVariation);
    Platform::Async::Task<MatchMakerJob*> JoinMatchMakingTicket(CharacterWithSkin characterWithSkin,
                                                        std::shared_ptr<const Orvik::MatchMakingQueue> queue, std::string ticketId,
                                                        SharedModels::PlayerRank rank);
    Platform::Async::Task<> CancelMatchMaking();
    Platform::Async::Task<bool> CheckAllMembersAlive();
    void SetMatchMakingReady(bool ready);
    void SetMatchMakingSceneArg(std::shared_ptr<const BattleMatchMakingUIArg> arg);
    // The highest member rank for the queue; none without a team.
    Platform::Async::Task<std::optional<SharedModels::PlayerRank>> GetTeamRank(std::shared_ptr<const Orvik::MatchMakingQueue> queue);
    // Opens the matchmaking scene for the leader's queue as a survivor.
    Platform::Async::Task<> GotoMatchMaking(std::string queueName);
    // The current session's start messages; a subscriber stays with that session.
    Platform::Reactive::Observable<TeamMessageStartMatchMaking> OnStartMatchMakingRequested() const;
    Platform::Reactive::Observable<bool> OnReadyToStartMatchMaking() const { return onReadyToStartMatchMaking_; }
    // The running job, or null.
    MatchMakerJob* CurrentMatchMakerJob() const;

    // The team channel's chat.
    std::vector<SharedModels::ChatMessagePlayerComment> CommentLog() const override;
    Platform::Reactive::Observable<ChatMessagePtr> OnChatMessage() const override { return onChatMessage_; }
    Platform::Reactive::Observable<bool> OnConnectStateChanged() const override;
    Platform::Async::Task<> Send(std::string text) override;
    bool Connected() const override;
    void ReceiveChatMessage(const ChatMessagePtr& message);
    void ClearChatLogs();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<BattleTeamSessionController> Self();
    Platform::Async::Task<> ShowInvitation(NotificationPtr notification, Platform::Async::CancellationToken token);
    bool InvitationHeldBack() const;
    bool QueueNoticeIgnored() const;
    void DropJob();

    Dependencies deps_;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected_;
    TaskQueue taskQueue_{1, 1};
    Platform::Reactive::Subject<bool> onTeamJoined_;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onMemberChanged_;
    Platform::Reactive::Subject<bool> onReadyToStartMatchMaking_;
    std::shared_ptr<BattleTeamSession> session_;
    std::shared_ptr<MatchMakerJobHandle> currentMatchMakerJob_;
    std::deque<SharedModels::ChatMessagePlayerComment> commentLog_;
    Platform::Reactive::Subject<ChatMessagePtr> onChatMessage_;
    Platform::Reactive::ReplaySubject<bool> onConnectStateChanged_{1};
    bool destroyed_ = false;
};

}  // namespace Orvik::MatchMaking
