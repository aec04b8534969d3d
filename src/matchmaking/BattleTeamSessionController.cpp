/*
 * Keeps the player's battle team running across logins, tying the team session, the invitation
 * pop-ups, the matchmaking job and the team chat together. Each login disposes the previous
 * session and builds a new one, whose events are passed on through subjects owned here, so their
 * listeners need not subscribe again after another login. Team operations copy session_ into a
 * local before their first await and so finish on the session they began with. Invitations go
 * through a task queue driven by Update, while matchmaking keeps one job handle that guards
 * against a second start. Inject and Start may come in either order, because the subscriptions
 * wait for both.
 */
#include "src/matchmaking/BattleTeamSessionController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "platform/scenes/SceneReference.h"
#include "src/app/App.h"
#include "src/data/Notification.h"
#include "src/login/session/BackendSession.h"
#include "src/matchmaking/BattleMatchMakingSceneToken.h"
#include "src/matchmaking/BattleMatchMakingUIArg.h"
#include "src/matchmaking/BattleTeam.h"
#include "src/matchmaking/BattleTeamSession.h"
#include "src/matchmaking/IncomingTeamInvitationNotification.h"
#include "src/matchmaking/IncomingTeamInvitationNotificationAsyncFactory.h"
#include "src/pubsub/IPubSubLogin.h"
#include "src/pubsub/NotificationPubSubController.h"
#include "src/pubsub/TeamPubSubConnection.h"
#include "src/remoteapi/APIExceptions.h"
#include "src/remoteapi/BackendOtherPlayerAPI.h"
#include "src/repositories/PlayerPublicProfileRepository.h"
#include "src/settings/AppSetting.h"
#include "src/settings/MatchMakingQueue.h"
#include "src/strings/StringTable.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/matchmaking/BattleTeamPlayer.h"
#include "src/pubsub/TeamMessageData.h"
#include "src/remoteapi/EntityWithLineageExtension.h"

namespace Orvik::MatchMaking {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Reactive::AddTo;
using Platform::Reactive::Unit;
using SharedModels::PlayerRank;

namespace {

constexpr const char* kConnecting = "通信中...";
constexpr const char* kLeaving = "チームを離脱します";

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. InvitationHeldBack compares these entries with the current scene's name by exact
// string equality, so a renamed scene has to be renamed here too.
const std::vector<std::string>& BattleTeamSessionController::SceneNames() {
    static const std::vector<std::string> names{"InGameNetwork", "BattleTutorial", "BattleMatchMakingRoom"};
    return names;
}

BattleTeamSessionController::BattleTeamSessionController() = default;
BattleTeamSessionController::~BattleTeamSessionController() = default;

// Coroutines keep the result in a local so that the controller's memory outlives their
// suspensions. This does not hold back OnDestroy, which is why destroyed_ exists as a separate
// mark.
std::shared_ptr<BattleTeamSessionController> BattleTeamSessionController::Self() {
    return std::static_pointer_cast<BattleTeamSessionController>(shared_from_this());
}

void BattleTeamSessionController::Inject(Dependencies dependencies) {
    // The services are stored before the subject fires, since the subscriber in Start reads deps_
    // at once. An AsyncSubject hands out its last value only on completion, and also to those who
    // subscribe later, so both calls are needed and Start may run before or after this.
    deps_ = std::move(dependencies);
    onInjected_.OnNext({});
    onInjected_.OnCompleted();
}

void BattleTeamSessionController::Start() {
    AddTo(onInjected_.Subscribe([this](const Unit&) {
        // By the note on Dependencies::login the latest login comes first, so a login made before
        // this subscription still gets its session. A service left null in the dependencies just
        // skips its subscription.
        if (deps_.login)
            AddTo(deps_.login->OnLoggedIn().Subscribe([this](const SessionPtr& session) { InitializeSession(session).Forget(); }),
                  this);
        if (deps_.notificationPubSubController)
            AddTo(deps_.notificationPubSubController->OnNotification().Subscribe(
                      [this](const AzureWebPubSub::NotificationPubSubController::NotificationPtr& notification) {
                          // The stream carries notifications as a base type; for one that is not
                          // about a battle team the cast gives null and it is ignored.
                          auto team = std::dynamic_pointer_cast<const SharedModels::BattleTeamNotification>(notification);
                          if (team) Notify(team).Forget();
                      }),
                  this);
    }),
          this);
}

void BattleTeamSessionController::Update() { taskQueue_.Update(); }

void BattleTeamSessionController::OnDestroy() {
    // Set before anything is torn down: a Notify that resumes from its await afterwards sees the
    // flag and does not enqueue on the disposed queue. Disposing the session closes the team
    // channel without sending anything to the other members.
    destroyed_ = true;
    taskQueue_.Dispose();
    if (session_) session_->Dispose();
    onChatMessage_.OnCompleted();
    UniqueBehaviour::OnDestroy();
}

bool BattleTeamSessionController::IsLeader() const { return session_ && session_->IsLeader(); }

std::shared_ptr<BattleTeam> BattleTeamSessionController::CurrentTeam() const { return session_ ? session_->CurrentTeam() : nullptr; }

bool BattleTeamSessionController::AnyTeamJoined() const { return session_ && session_->AnyTeamJoined(); }

std::vector<BattleTeamSessionController::Invitation> BattleTeamSessionController::IncomingInvitations() const {
    if (!session_) return {};
    return session_->BattleTeamPlayer()->Invitations();
}

std::shared_ptr<const BattleMatchMakingUIArg> BattleTeamSessionController::CurrentMatchMakingSceneArg() const {
    return session_ ? session_->CurrentMatchMakingSceneArg() : nullptr;
}

// Being large enough is not sufficient: while the channel is missing or down this is false even
// for a complete team.
bool BattleTeamSessionController::FullFilled() const {
    if (!session_) return false;
    auto connection = session_->TeamPubSubConnection();
    return connection && connection->IsConnected() && session_->FullFilled();
}

Task<> BattleTeamSessionController::InitializeSession(SessionPtr backendSession) {
    auto self = Self();
    // The earlier login's channel and subscriptions must not outlive it.
    if (session_) session_->Dispose();
    auto session = BattleTeamSession::Create(backendSession);
    session_ = session;
    // The subscriptions are handed to the session itself, so disposing it at the next login or in
    // OnDestroy ends them all. They are made before LeaveTeam below, so that the false it puts on
    // OnTeamJoined already reaches the controller's listeners.
    session->Add(session->OnMemberChanged().Subscribe([this](const Unit&) { onMemberChanged_.OnNext({}); }));
    session->Add(session->OnMatchMakingEnabledChangedChanged().Subscribe([this](bool enabled) {
        onReadyToStartMatchMaking_.OnNext(enabled);
    }));
    // The session is captured weakly because it owns this subscription; a strong pointer would
    // make the two keep each other alive.
    session->Add(session->OnMatchMakingQueueNotified().Subscribe([this, weak = std::weak_ptr(session)](const std::string& queueName) {
        auto current = weak.lock();
        // Only a member who does not lead follows the notice to the matchmaking screen.
        if (!current || current->IsLeader() || QueueNoticeIgnored()) return;
        GotoMatchMaking(queueName).Forget();
    }));
    // This stream gives its current value on subscribing, so a new login at once replaces the
    // state left by the previous session's channel.
    session->Add(session->OnTeamPubSubReady().Subscribe([this](bool ready) { onConnectStateChanged_.OnNext(ready); }));
    session->Add(session->OnTeamJoined().Subscribe([this](bool joined) {
        onTeamJoined_.OnNext(joined);
        // The log is emptied on joining and not on leaving, so the last team's comments stay in
        // CommentLog until the next team begins.
        if (joined) ClearChatLogs();
    }));
    session->Add(session->OnChatMessage().Subscribe([this](const ChatMessagePtr& message) { ReceiveChatMessage(message); }));
    // A team left over from an earlier run is left, so every login starts without one.
    auto leaving = session->LeaveTeam();
    co_await leaving;
}

bool BattleTeamSessionController::InvitationHeldBack() const {
    // The battle check comes first and holds whatever the scene is called. Without an App there is
    // no scene to compare and nothing is held back.
    if (deps_.battleSessionExists && deps_.battleSessionExists()) return true;
    auto* app = App::Instance();
    if (!app) return false;
    const auto& names = SceneNames();
    return std::find(names.begin(), names.end(), app->CurrentSceneName()) != names.end();
}

bool BattleTeamSessionController::QueueNoticeIgnored() const {
    // A player already searching, in the room or in battle keeps what it is doing.
    return CurrentMatchMakerJob() || InvitationHeldBack();
}

Task<> BattleTeamSessionController::Notify(NotificationPtr notification) {
    // Only a newer invitation replaces the one on screen; an acceptance notice shows nothing.
    if (!notification || notification->Type != SharedModels::NotificationType::BattleTeamInvitation) co_return;
    auto self = Self();
    // The cancellation is awaited before the new task is enqueued, so the older invitation gives
    // way first. The controller may be destroyed during that wait, hence the check that follows.
    // The queued lambda holds self to keep the controller alive until its turn.
    auto cancelling = taskQueue_.Cancel();
    co_await cancelling;
    if (destroyed_) co_return;
    taskQueue_.Enqueue([this, self, notification](CancellationToken token) { return ShowInvitation(notification, token); });
}

Task<> BattleTeamSessionController::ShowInvitation(NotificationPtr notification, CancellationToken token) {
    auto self = Self();
    auto waiting = Platform::Async::WaitUntil([this] { return !InvitationHeldBack(); }, token);
    co_await waiting;
    // Read only after the wait, which can last a whole battle: a login in between would have
    // replaced the session.
    auto session = session_;
    if (!session) co_return;
    auto refreshing = session->RefreshOpportunities();
    co_await refreshing;
    // Repeated after the awaits that follow, because a newer invitation may have cancelled this
    // one meanwhile; the throw ends the coroutine before it goes on to the next step.
    token.ThrowIfCancellationRequested();
    // A context of its own, so that switching off error handling affects this profile read alone.
    RemoteAPI::APIContext quiet(session->BackendSession());
    quiet.ErrorHandlingEnabled = false;
    auto reading = deps_.backendOtherPlayerAPI->GetProfile(quiet, notification->From, AppSetting::DefaultPlayerName());
    auto profile = co_await reading;
    token.ThrowIfCancellationRequested();
    auto creating = deps_.notificationFactory->Create();
    auto* notificationUI = co_await creating;
    token.ThrowIfCancellationRequested();
    auto text = deps_.stringTable->GetLocalized(StringTableKey::TeamInvitation, {{"PlayerName", profile->DisplayName}});
    // The button handlers can run long after this point, so they hold a Ref and test it instead of
    // relying on the raw pointer.
    Platform::Core::Ref<IncomingTeamInvitationNotification> ui(notificationUI);
    // Putting the invitation off only removes the panel; nothing is sent to the session, so the
    // invitation stays unanswered.
    AddTo(notificationUI->OnPend().Subscribe([ui](const Unit&) {
              if (ui) ui->HideAndDestroy().Forget();
          }),
          this);
    AddTo(notificationUI->OnAccept().Subscribe([this, ui, notification](const Unit&) {
              if (ui) AcceptInvitation(ui.get(), notification).Forget();
          }),
          this);
    AddTo(notificationUI->OnDecline().Subscribe([this, ui, notification](const Unit&) {
              if (ui) DeclineInvitation(ui.get(), notification).Forget();
          }),
          this);
    // Awaiting Show keeps this task running for as long as Show does, and the token gives Show the
    // same cancellation signal that Notify raises for a newer invitation.
    auto showing = notificationUI->Show(text, token);
    co_await showing;
}

Task<> BattleTeamSessionController::LeaveTeam() {
    auto session = session_;
    if (!session) co_return;
    auto self = Self();
    // The barrier is a local of the coroutine, so it is released on every way out, also when
    // leaving throws.
    UI::LoadingBarrierScope barrier(kLeaving);
    auto leaving = session->LeaveTeam();
    co_await leaving;
}

Task<> BattleTeamSessionController::AcceptInvitation(Invitation invitation) {
    auto session = session_;
    if (!session) co_return;
    auto self = Self();
    UI::LoadingBarrierScope barrier(kConnecting);
    // C++ does not allow co_await inside a catch handler, so the refusal is noted in a flag and
    // the team is left after the block. Only a ClientAPIException leads there; any other exception
    // goes on to the caller without leaving the team.
    bool refused = false;
    try {
        auto accepting = session->AcceptInvitation(invitation);
        co_await accepting;
    } catch (const RemoteAPI::ClientAPIException&) {
        refused = true;
    }
    if (refused) {
        auto leaving = LeaveTeam();
        co_await leaving;
    }
}

Task<> BattleTeamSessionController::AcceptInvitation(IncomingTeamInvitationNotification* notificationUI, NotificationPtr notification) {
    auto session = session_;
    if (!session) co_return;
    auto self = Self();
    // Wrapped before the first suspension, because the panel may be destroyed while this coroutine
    // waits.
    Platform::Core::Ref<IncomingTeamInvitationNotification> ui(notificationUI);
    UI::LoadingBarrierScope barrier(kConnecting);
    bool refused = false;
    try {
        // The panel goes away before the request is sent, so its buttons are not on screen while
        // the join runs. A panel that is already gone is skipped and the invitation is accepted
        // all the same.
        if (ui) {
            auto hiding = ui->HideAndDestroy();
            co_await hiding;
        }
        auto accepting = session->AcceptInvitation(*notification);
        co_await accepting;
    } catch (const RemoteAPI::ClientAPIException&) {
        refused = true;
    }
    if (refused) {
        auto leaving = LeaveTeam();
        co_await leaving;
    }
}

Task<> BattleTeamSessionController::DeclineInvitation(Invitation invitation) {
    auto session = session_;
    if (!session) co_return;
    auto self = Self();
    UI::LoadingBarrierScope barrier(kConnecting);
    auto declining = session->DeclineInvitation(std::optional<Invitation>(invitation));
    co_await declining;
}

Task<> BattleTeamSessionController::DeclineInvitation(IncomingTeamInvitationNotification* notificationUI, NotificationPtr notification) {
    auto session = session_;
    if (!session) co_return;
    auto self = Self();
    Platform::Core::Ref<IncomingTeamInvitationNotification> ui(notificationUI);
    UI::LoadingBarrierScope barrier(kConnecting);
    auto declining = session->DeclineInvitation(*notification);
    co_await declining;
    // Unlike on accepting, the panel is hidden after the request has finished. It is tested again
    // here because it may have disappeared during the await.
    if (ui) {
        auto hiding = ui->HideAndDestroy();
        co_await hiding;
    }
}

Task<> BattleTeamSessionController::RefreshMembers() {
    auto session = session_;
    if (!session) co_return;
    auto self = Self();
    auto refreshing = session->RefreshMembers();
    co_await refreshing;
}

Task<> BattleTeamSessionController::Invite(std::string playerId) {
    auto session = session_;
    if (!session) co_return;
    auto self = Self();
    UI::LoadingBarrierScope barrier(kConnecting);
    auto inviting = session->Invite(playerId);
    co_await inviting;
}

Task<> BattleTeamSessionController::Kick(EntityKey member) {
    auto team = CurrentTeam();
    if (!team) co_return;
    auto self = Self();
    // A team implies a session, so this is not null; with no suspension since CurrentTeam, both
    // belong together. The others are notified only after the kick has succeeded, so that the
    // members they re-read already lack the kicked one.
    auto session = session_;
    auto kicking = team->Kick(member, true);
    co_await kicking;
    auto notifying = session->NotifyMemberChanged();
    co_await notifying;
}

Task<> BattleTeamSessionController::TransferLeader(EntityKey from, EntityKey to) {
    auto team = CurrentTeam();
    if (!team) co_return;
    auto self = Self();
    auto session = session_;
    // The new leader is appointed before the old one steps down, so the team is not left without a
    // leader in between. Passing the role from A to B goes from A, through A and B, to B. If the
    // appointment throws, A keeps the role and nobody is notified.
    auto setting = team->SetLeader(to);
    co_await setting;
    auto resetting = team->ResetLeader(from);
    co_await resetting;
    auto notifying = session->NotifyMemberChanged();
    co_await notifying;
}

MatchMakerJob* BattleTeamSessionController::CurrentMatchMakerJob() const {
    // A handle may outlive its job. Since Job() turns null once the job is over, a finished job
    // stops blocking new starts even while its handle is still stored here.
    return currentMatchMakerJob_ ? currentMatchMakerJob_->Job() : nullptr;
}

void BattleTeamSessionController::DropJob() {
    // The member is emptied before the cancellation starts, so CurrentMatchMakerJob already
    // reports null while it runs. Cancel is not awaited, which lets the callers rethrow their
    // failure without delay.
    auto job = std::move(currentMatchMakerJob_);
    currentMatchMakerJob_.reset();
    // A job whose start failed would refuse every later start while its object lives.
    if (job && job->Job()) job->Cancel().Forget();
}

Task<MatchMakerJob*> BattleTeamSessionController::StartMatchMaking(std::shared_ptr<const Orvik::MatchMakingQueue> queue,
                                                                                       bool isKiller, PlayerRank rank,
                                                                                       CharacterWithSkin characterWithSkin,
                                                                                       std::string stageId, std::int32_t stageVariation) {
    if (CurrentMatchMakerJob()) throw std::runtime_error("Another matchmaking job is running");
    if (!session_ || !session_->CanStartMatchMaking()) throw std::runtime_error("Some player is not ready");
    auto self = Self();
    auto session = session_;
    if (!deps_.matchmakerJobFactory) throw std::logic_error("No matchmaking job factory is bound");
    auto job = deps_.matchmakerJobFactory();
    // Stored before the first await, so that a second call made while this one is suspended finds
    // the job and is turned away by the check at the top.
    currentMatchMakerJob_ = job;
    // A failure is carried out of the try block so that the job is dropped first and the caller
    // then gets the same exception. This covers the team notice too: if sending it fails, the job
    // is dropped although it may already have a ticket.
    std::exception_ptr failure;
    try {
        if (auto team = session->CurrentTeam()) {
            std::vector<EntityKey> members;
            // The list names the other members only. In a team of me, B and C it holds B and C; in
            // a team of one it is empty, and then no start message is sent below.
            const auto& myId = session->BackendSession()->Entity().Id;
            for (const auto& member : team->Members())
                if (member.Entity.Key.Id != myId) members.push_back(EntityKey{member.Entity.Key.Id, member.Entity.Key.Type});
            // With a team, the highest member rank replaces the rank argument, which counts only
            // for a player without a team.
            auto ranking = GetTeamRank(queue);
            auto teamRank = co_await ranking;
            auto starting = job->StartMatchMaking(queue, isKiller, teamRank, characterWithSkin, stageId, stageVariation, members);
            auto ticket = co_await starting;
            if (ticket && !members.empty()) {
                auto notifying = session->NotifyStartMatchMaking(*ticket);
                co_await notifying;
            }
        } else {
            auto starting = job->StartMatchMaking(queue, isKiller, rank, characterWithSkin, stageId, stageVariation, {});
            co_await starting;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        DropJob();
        std::rethrow_exception(failure);
    }
    // Null when the job has already ended by the time its start returns.
    co_return job->Job();
}

Task<MatchMakerJob*> BattleTeamSessionController::JoinMatchMakingTicket(CharacterWithSkin characterWithSkin,
                                                                                            std::shared_ptr<const Orvik::MatchMakingQueue> queue,
                                                                                            std::string ticketId, PlayerRank rank) {
    // Joining checks only for a running job. Neither a session nor the readiness of the members is
    // asked for, as the ticket already exists.
    if (CurrentMatchMakerJob()) throw std::runtime_error("Another matchmaking job is running");
    auto self = Self();
    if (!deps_.matchmakerJobFactory) throw std::logic_error("No matchmaking job factory is bound");
    auto job = deps_.matchmakerJobFactory();
    currentMatchMakerJob_ = job;
    std::exception_ptr failure;
    try {
        auto joining = job->JoinMatchMakingTicket(characterWithSkin, queue, ticketId, rank);
        co_await joining;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        DropJob();
        std::rethrow_exception(failure);
    }
    co_return job->Job();
}

Task<> BattleTeamSessionController::CancelMatchMaking() {
    auto* job = CurrentMatchMakerJob();
    if (!job) co_return;
    auto self = Self();
    // The handle is copied because the member may change during the await. It is cleared
    // afterwards only if it is still the same one; otherwise a job started meanwhile would be lost
    // from view.
    auto handle = currentMatchMakerJob_;
    auto cancelling = handle->Cancel();
    co_await cancelling;
    if (currentMatchMakerJob_ == handle) currentMatchMakerJob_.reset();
}

Task<bool> BattleTeamSessionController::CheckAllMembersAlive() {
    auto session = session_;
    // Without a session there are no members who could be missing, so the check passes.
    if (!session) co_return true;
    auto self = Self();
    auto checking = session->CheckAllMembersAlive();
    bool alive = co_await checking;
    co_return alive;
}

void BattleTeamSessionController::SetMatchMakingReady(bool ready) {
    if (session_) session_->SetMatchMakingReady(ready);
}

void BattleTeamSessionController::SetMatchMakingSceneArg(std::shared_ptr<const BattleMatchMakingUIArg> arg) {
    if (session_) session_->SetCurrentMatchMakingSceneArg(std::move(arg));
}

Task<std::optional<PlayerRank>> BattleTeamSessionController::GetTeamRank(std::shared_ptr<const Orvik::MatchMakingQueue> queue) {
    auto session = session_;
    auto team = session ? session->CurrentTeam() : nullptr;
    if (!team) co_return std::nullopt;
    auto self = Self();
    RemoteAPI::APIContext context(session->BackendSession());
    std::vector<Task<RemoteAPI::BackendOtherPlayerAPI::PublicProfile>> reads;
    for (const auto& member : team->Members())
        reads.push_back(deps_.backendOtherPlayerAPI->GetPublicProfile(context, RemoteAPI::EntityWithLineageExtension::BackendId(member.Entity),
                                                                      AppSetting::DefaultMessage()));
    auto reading = Platform::Async::WhenAll(reads);
    auto profiles = co_await reading;
    std::vector<PlayerRank> ranks;
    // A rank match compares the survivor ranks, any other queue the survivor battle ranks. The
    // queue must not be null once there is a team.
    for (const auto& profile : profiles)
        ranks.push_back(queue->IsRankMatch() ? profile->GetSurvivorRank() : profile->GetSurvivorBattleRank());
    // back() on an empty vector is undefined, so no ranks means no result.
    if (ranks.empty()) co_return std::nullopt;
    // Grade decides first and number only within the same grade. Written as grade and number,
    // (3,1), (2,9) and (2,5) sort to (2,5), (2,9), (3,1), and the last one, (3,1), is the team's
    // rank even though its number is the lowest.
    std::stable_sort(ranks.begin(), ranks.end(), [](const PlayerRank& a, const PlayerRank& b) {
        if (a.Grade() != b.Grade()) return a.Grade() < b.Grade();
        return a.Number() < b.Number();
    });
    co_return ranks.back();
}

Task<> BattleTeamSessionController::GotoMatchMaking(std::string queueName) {
    auto queue = AppSetting::GetMatchMakingQueueFromName(queueName);
    // The queue comes from the notice, while the stage is left unset. The argument travels to the
    // new scene inside the token, so it has to be complete before loading begins.
    auto arg = std::make_shared<BattleMatchMakingUIArg>();
    arg->Queue = queue;
    arg->Role = SharedModels::PlayerRole::Survivor;
    arg->StageId = std::nullopt;
    arg->StageVariation = 0;
    auto token = std::make_shared<BattleMatchMakingSceneToken>();
    token->Arg = arg;
    if (!deps_.battleMatchMakingSceneAssetReference) throw std::logic_error("No matchmaking scene is bound");
    auto loading = App::LoadMainScene(*deps_.battleMatchMakingSceneAssetReference, TransitionType::Dissolve, token);
    co_await loading;
}

Platform::Reactive::Observable<TeamMessageStartMatchMaking> BattleTeamSessionController::OnStartMatchMakingRequested() const {
    // Before the first login nothing can arrive.
    if (!session_) return Platform::Reactive::Subject<TeamMessageStartMatchMaking>();
    return session_->OnStartMatchMakingRequested();
}

std::vector<SharedModels::ChatMessagePlayerComment> BattleTeamSessionController::CommentLog() const {
    // A copy, oldest comment first; later messages do not change it.
    return {commentLog_.begin(), commentLog_.end()};
}

Platform::Reactive::Observable<bool> BattleTeamSessionController::OnConnectStateChanged() const {
    // A subscriber gets false first and then the replayed latest state, so with the channel up it
    // sees false, true. Before the first login the leading false is all it gets.
    return onConnectStateChanged_.StartWith(false);
}

bool BattleTeamSessionController::Connected() const {
    if (!session_) return false;
    auto connection = session_->TeamPubSubConnection();
    return connection && connection->IsConnected();
}

Task<> BattleTeamSessionController::Send(std::string text) {
    // Without a connected channel the text is dropped silently and no exception is raised.
    if (!Connected()) co_return;
    auto self = Self();
    auto session = session_;
    // Taken before the profile is read, so the comment goes out over the channel it was written
    // for even if the team changes during the await.
    auto connection = session->TeamPubSubConnection();
    RemoteAPI::APIContext context(session->BackendSession());
    auto reading = deps_.playerPublicProfileRepository->Get(context, AppSetting::DefaultMessage());
    auto profile = co_await reading;
    SharedModels::ChatMessagePlayerComment comment;
    comment.PlayerId = session->BackendSession()->BackendId();
    comment.Message = text;
    comment.IconId = profile.Icon;
    comment.FrameId = profile.Frame;
    // Not awaited, so Send completes without waiting for delivery. The comment is not logged here
    // either; the log is filled in ReceiveChatMessage.
    connection->SendChatMessage(comment).Forget();
}

void BattleTeamSessionController::ReceiveChatMessage(const ChatMessagePtr& message) {
    // Only player comments are logged, while every message is passed on. With the limit at 100,
    // the 101st comment pushes out the oldest. Logging comes before OnNext, so a listener that
    // reads CommentLog from its handler finds the new comment there.
    if (auto comment = std::dynamic_pointer_cast<const SharedModels::ChatMessagePlayerComment>(message)) {
        commentLog_.push_back(*comment);
        if (commentLog_.size() > kCommentLogSize) commentLog_.pop_front();
    }
    onChatMessage_.OnNext(message);
}

void BattleTeamSessionController::ClearChatLogs() { commentLog_.clear(); }

}  // namespace Orvik::MatchMaking
