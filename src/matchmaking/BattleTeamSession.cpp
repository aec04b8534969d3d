/*
 * Keeps one player's team in step between the backend's group data and a message channel shared by
 * the members. Creating a team or accepting an invitation first leaves the old team, then changes
 * the group on the backend, opens the channel and raises onTeamJoined_. Incoming messages are
 * parsed, judged against the cached member list and only then acted on; a change notice leads to
 * RefreshMembers, which re-reads the members and repeats this player's announcements. Readiness
 * travels outward from two properties through the subscriptions made in Start. Coroutines that use
 * the session after an await hold it by shared_from_this, while callbacks that need it hold it
 * weakly.
 */
#include "src/matchmaking/BattleTeamSession.h"

#include <algorithm>
#include <exception>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "src/data/Exceptions.h"
#include "src/matchmaking/BattleMatchMakingUIArg.h"
#include "src/matchmaking/BattleTeam.h"
#include "src/matchmaking/BattleTeamPlayer.h"
#include "src/matchmaking/MatchMakingTicket.h"
#include "src/pubsub/TeamMessageParser.h"
#include "src/pubsub/TeamPubSubConnectionFactory.h"
#include "src/remoteapi/APIExceptions.h"
#include "src/remoteapi/BackendPubSubAPI.h"
#include "src/remoteapi/EntityWithLineageExtension.h"
#include "src/settings/MatchMakingQueue.h"

namespace Orvik::MatchMaking {

using Platform::Async::Task;
using Platform::Backend::EntityKey;
using Platform::Core::Debug;
using Platform::Reactive::Unit;

namespace {

bool HoldsLeader(const BackendGroup::Member& member) {
    return std::find(member.RoleIds.begin(), member.RoleIds.end(), BattleTeam::LeaderRoleId) != member.RoleIds.end();
}

}  // namespace

// Construction takes two steps because weak_from_this yields nothing inside a constructor: the
// shared pointer has to exist before Start can hand weak references to its callbacks.
std::shared_ptr<BattleTeamSession> BattleTeamSession::Create(SessionPtr session) {
    auto created = std::make_shared<BattleTeamSession>(Passkey{}, std::move(session));
    created->Start();
    return created;
}

BattleTeamSession::BattleTeamSession(Passkey, SessionPtr session)
    : battleTeamPlayer_(std::make_shared<Orvik::BattleTeamPlayer>(std::move(session))) {}

BattleTeamSession::~BattleTeamSession() = default;

void BattleTeamSession::Start() {
    std::weak_ptr<BattleTeamSession> weak = weak_from_this();
    // Both properties hand over their value on subscription; announce once for the pair, then on
    // every change of either.
    auto started = std::make_shared<bool>(false);
    // The bool passed in is ignored; both property values are read afresh, so the message carries
    // their conjunction. With the channel open and the player not ready it says false, and it says
    // true only when both hold.
    auto announce = [weak, started](bool) {
        auto self = weak.lock();
        if (!self || !*started) return;
        self->NotifyReadyMatchMaking(self->teamPubSubReady_.Value() && self->matchMakingReady_.Value()).Forget();
    };
    Add(teamPubSubReady_.Subscribe(announce));
    Add(matchMakingReady_.Subscribe(announce));
    *started = true;
    // The callbacks fired by the two Subscribe calls above returned early because started was
    // still false, so this call makes the single initial announcement. Its argument has no effect.
    announce(false);
}

// --- state

const BattleTeamSession::SessionPtr& BattleTeamSession::BackendSession() const { return battleTeamPlayer_->BackendSession(); }

// The first entry of Teams stands for the player's team everywhere in this class. The pointer
// keeps that object alive, but a later FetchTeams can put a different object in the list, so ask
// again after awaiting one.
std::shared_ptr<BattleTeam> BattleTeamSession::CurrentTeam() const {
    if (!battleTeamPlayer_ || battleTeamPlayer_->Teams().empty()) return nullptr;
    return battleTeamPlayer_->Teams().front();
}

bool BattleTeamSession::IsLeader() const {
    auto team = CurrentTeam();
    return team && team->MyRole().IsLeader();
}

const MatchMakingQueue* BattleTeamSession::CurrentMatchMakingQueue() const {
    return currentMatchMakingSceneArg_ ? currentMatchMakingSceneArg_->Queue.get() : nullptr;
}

// With no scene argument or no queue the limit is 1, so a team with one member already counts as
// full in FullFilled.
int BattleTeamSession::MaxTeamSize() const {
    const auto* queue = CurrentMatchMakingQueue();
    return queue ? queue->MaxTeamMembers() : 1;
}

bool BattleTeamSession::FullFilled() const {
    auto team = CurrentTeam();
    return team && static_cast<int>(team->Members().size()) >= MaxTeamSize();
}

// Returns the cached member list, rebuilding it when the team has members loaded or when the group
// id has changed. An empty member list under the same group id leaves the cache alone: if three
// members were known and the team's list is momentarily empty, the same three are still returned
// and senders can still be recognised. Having no team clears both the list and its group id.
const std::vector<BattleTeamSession::KnownMember>& BattleTeamSession::KnownMembers() {
    auto team = CurrentTeam();
    if (!team) {
        knownMembers_.clear();
        knownMembersGroupId_.clear();
        return knownMembers_;
    }
    if (!team->Members().empty() || knownMembersGroupId_ != team->GroupKey().Id) {
        knownMembers_.clear();
        knownMembersGroupId_ = team->GroupKey().Id;
        for (const auto& member : team->Members()) {
            knownMembers_.push_back({RemoteAPI::EntityWithLineageExtension::BackendId(member.Entity), member.Entity.Key.Id,
                                     member.Entity.Key.Type, HoldsLeader(member)});
        }
    }
    return knownMembers_;
}

// The pointer refers into knownMembers_ and is valid only until the next KnownMembers call, which
// may rebuild the vector. Use it at once and do not keep it across an await.
const BattleTeamSession::KnownMember* BattleTeamSession::FindKnownMember(const std::string& playerId) {
    if (playerId.empty()) return nullptr;
    const auto& members = KnownMembers();
    auto it = std::find_if(members.begin(), members.end(), [&](const KnownMember& m) { return m.playerId == playerId; });
    return it == members.end() ? nullptr : &*it;
}

// --- team membership

Task<> BattleTeamSession::Restore() {
    auto self = shared_from_this();
    auto fetch = battleTeamPlayer_->FetchTeams();
    co_await fetch;
    // Without a team there is no channel to open, and onTeamJoined_ stays quiet rather than
    // reporting false.
    if (!CurrentTeam()) co_return;
    auto connect = ConnectTeamPubSub();
    co_await connect;
    onTeamJoined_.OnNext(true);
}

Task<> BattleTeamSession::CreateTeam() {
    auto self = shared_from_this();
    // LeaveTeam runs even when there is no team, so listeners of onTeamJoined_ see false before
    // the true raised at the end. If leaving fails, its exception ends this method before a new
    // group is made.
    auto leave = LeaveTeam();
    co_await leave;
    auto create = battleTeamPlayer_->CreateTeam();
    co_await create;
    auto connect = ConnectTeamPubSub();
    co_await connect;
    onTeamJoined_.OnNext(true);
}

// Takes the player out of the team on the backend, tells the others, and then clears the local
// state whatever happened before. The first exception is kept and rethrown only after that
// cleanup, so a caller that sees a failure still finds the channel closed and the ready set empty.
Task<> BattleTeamSession::LeaveTeam() {
    auto self = shared_from_this();
    auto player = battleTeamPlayer_;
    if (!player) co_return;
    std::exception_ptr failure;
    try {
        // Teams are read again first so that the departure works on the backend's present list and
        // not on an older one.
        auto fetch = player->FetchTeams();
        co_await fetch;
        if (auto team = CurrentTeam()) {
            // Copied now because the notice is sent after Leave, and must still name the group
            // that was left.
            const std::string groupId = team->GroupKey().Id;
            auto leave = player->Leave();
            co_await leave;
            // A lost channel cannot carry the notice; the others see the change at their next refresh.
            if (ChannelUp()) {
                // Sent after Leave, so a member refreshing on it reads a list without this player,
                // and before DisconnectTeamPubSub below, which closes the channel it travels on.
                auto notice = SendTeamMessage(groupId, TeamMessage::Create(TeamMessageMemberChanged{}));
                co_await notice;
            }
            auto again = player->FetchTeams();
            co_await again;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // However the steps before ended, the player is done with this team here.
    readyMatchMakingPlayers_.clear();
    DisconnectTeamPubSub();
    onTeamJoined_.OnNext(false);
    if (failure) std::rethrow_exception(failure);
}

Task<> BattleTeamSession::Invite(std::string playerId) {
    auto self = shared_from_this();
    if (!CurrentTeam()) {
        auto create = CreateTeam();
        co_await create;
    }
    // Checked after the possible CreateTeam, so a player who had no team passes as leader of the
    // new one, while an ordinary member of an existing team is turned away with an exception.
    if (!IsLeader()) throw InvalidOperationException("You are not leader");
    auto team = CurrentTeam();
    auto invite = team->Invite(std::move(playerId), MaxTeamSize());
    co_await invite;
}

// Finds the invitation by group id among those last read by the player object. A notification that
// arrives before that list has been refreshed finds nothing, logs a warning and completes without
// an error.
Task<> BattleTeamSession::AcceptInvitation(SharedModels::BattleTeamNotification notification) {
    auto self = shared_from_this();
    const auto& invitations = battleTeamPlayer_->Invitations();
    auto it = std::find_if(invitations.begin(), invitations.end(),
                           [&](const Invitation& i) { return i.Group.Id == notification.Group; });
    if (it == invitations.end()) {
        Debug::LogWarning("Invitation not found");
        co_return;
    }
    // The overload takes its invitation by value, so the copy stays usable even if the Invitations
    // list is replaced while the acceptance is running.
    auto accept = AcceptInvitation(*it);
    co_await accept;
}

Task<> BattleTeamSession::AcceptInvitation(Invitation invitation) {
    auto self = shared_from_this();
    auto leave = LeaveTeam();
    co_await leave;
    auto accept = battleTeamPlayer_->AcceptInvitation(std::move(invitation));
    co_await accept;
    auto connect = ConnectTeamPubSub();
    co_await connect;
    // A refused acceptance completes normally and can leave the player without a team.
    // ConnectTeamPubSub then returns without a connection, and NotifyMemberChanged would throw for
    // lack of a team.
    if (teamPubSubConnection_) {
        auto notice = NotifyMemberChanged();
        co_await notice;
    }
    onTeamJoined_.OnNext(true);
}

Task<> BattleTeamSession::DeclineInvitation(SharedModels::BattleTeamNotification notification) {
    auto self = shared_from_this();
    const auto& invitations = battleTeamPlayer_->Invitations();
    auto it = std::find_if(invitations.begin(), invitations.end(),
                           [&](const Invitation& i) { return i.Group.Id == notification.Group; });
    if (it == invitations.end()) {
        Debug::LogWarning("Invitation not found");
        co_return;
    }
    // Wrapping the invitation in an optional selects the other overload, which takes its own copy
    // before the removal begins.
    auto decline = DeclineInvitation(std::optional<Invitation>(*it));
    co_await decline;
}

Task<> BattleTeamSession::DeclineInvitation(std::optional<Invitation> invitation) {
    auto self = shared_from_this();
    if (!invitation) {
        Debug::LogWarning("Invitation not found");
        co_return;
    }
    auto remove = battleTeamPlayer_->RemoveInvitation(std::move(*invitation));
    co_await remove;
}

// Brings this session in line with the backend after a membership change. It re-reads members and
// invitations, informs listeners, trims an oversized team, prunes the ready set, repeats this
// player's announcements and finally fills a missing leadership. The order matters: the later
// steps all work from the member list fetched first.
Task<> BattleTeamSession::RefreshMembers() {
    auto self = shared_from_this();
    auto team = CurrentTeam();
    if (!team) co_return;
    bool refused = false;
    try {
        auto fetch = team->FetchMembers();
        co_await fetch;
    } catch (const RemoteAPI::ClientAPIException&) {
        // A refused listing is treated as no longer belonging to the team, and the cached list,
        // the ready set and the listeners are left untouched. Other exception types pass through
        // to the caller.
        refused = true;
    }
    if (refused) {
        Debug::LogWarning("RefreshMembers(): チームに属していない");
        co_return;
    }
    auto invitations = team->FetchInvitations();
    co_await invitations;
    // Called for its side effect: the cache takes over the fresh list before listeners run or
    // further messages are judged.
    KnownMembers();
    onMemberChanged_.OnNext(Unit{});
    onMatchMakingEnabledChanged_.OnNext(CanStartMatchMaking());

    const int maxTeamSize = MaxTeamSize();
    // Only the leader trims, so members refreshing at the same time do not kick in parallel. With
    // a limit of 3, a team of 3 is left alone and a team of 4 is cut.
    if (IsLeader() && static_cast<int>(team->Members().size()) > maxTeamSize) {
        auto kick = team->KickOverflownMembers(maxTeamSize);
        co_await kick;
        KnownMembers();
        // The refreshes this notice starts, the leader's own among them, carry on from here.
        auto notice = NotifyMemberChanged();
        co_await notice;
        co_return;
    }

    std::set<std::string> memberIds;
    for (const auto& member : team->Members()) memberIds.insert(RemoteAPI::EntityWithLineageExtension::BackendId(member.Entity));
    // Drops ready marks of players who have left: with A and B marked and A and C in the team,
    // only A stays. B would have to announce readiness again after coming back. The iterator
    // returned by erase continues the walk, since the erased one is no longer valid.
    for (auto it = readyMatchMakingPlayers_.begin(); it != readyMatchMakingPlayers_.end();) {
        it = memberIds.count(*it) ? std::next(it) : readyMatchMakingPlayers_.erase(it);
    }

    // Repeated on each refresh that gets this far, because a newly joined member has not heard
    // earlier announcements and the leader can start only once everyone is marked ready.
    auto ready = NotifyReadyMatchMaking(matchMakingReady_.Value());
    co_await ready;
    // The leader repeats the chosen queue for the same reason: newcomers learn it from this
    // message.
    if (IsLeader() && CurrentMatchMakingQueue()) {
        auto queue = NotifyMatchMakingQueue(*CurrentMatchMakingQueue());
        co_await queue;
    }

    if (!team->HasLeader() && !team->Members().empty()) {
        // Every member decides on the same list, so only the smallest entity id promotes itself.
        auto members = team->Members();
        // Ids compare as strings, character by character, so "A10" comes before "A9". What matters
        // is that each member arrives at the same choice, not which one it is.
        auto first = std::min_element(members.begin(), members.end(), [](const auto& a, const auto& b) {
            return a.Entity.Key.Id < b.Entity.Key.Id;
        });
        if (RemoteAPI::EntityWithLineageExtension::BackendId(first->Entity) == BackendSession()->BackendId()) {
            auto promote = team->SetLeader(first->Entity.Key);
            co_await promote;
            // Reads the teams again so that CurrentTeam reflects the new role. The local team
            // pointer still refers to the object from before this read, so the steps below go
            // through CurrentTeam instead.
            auto fetch = battleTeamPlayer_->FetchTeams();
            co_await fetch;
            KnownMembers();
            onMemberChanged_.OnNext(Unit{});
            onMatchMakingEnabledChanged_.OnNext(CanStartMatchMaking());
            // Without this the others keep a leaderless team and doubt the new leader's word.
            if (ChannelUp()) {
                auto notice = NotifyMemberChanged();
                co_await notice;
            }
        }
    }
}

Task<> BattleTeamSession::RefreshOpportunities() {
    auto self = shared_from_this();
    auto fetch = battleTeamPlayer_->FetchOpportunities();
    co_await fetch;
}

// --- readiness

void BattleTeamSession::AddMatchMakingReadyPlayer(const std::string& playerId) {
    // A repeated announcement changes nothing and raises no event. This matters because each
    // refresh makes members announce their readiness again.
    if (!readyMatchMakingPlayers_.insert(playerId).second) return;
    onMatchMakingEnabledChanged_.OnNext(CanStartMatchMaking());
}

void BattleTeamSession::RemoveMatchMakingReadyPlayer(const std::string& playerId) {
    if (readyMatchMakingPlayers_.erase(playerId) == 0) return;
    onMatchMakingEnabledChanged_.OnNext(CanStartMatchMaking());
}

// A player without a team may always start, and a member who is not the leader never may. For the
// leader, each listed member has to be in the ready set, the leader's own id included: with
// members A, B and C and only A and B marked, the answer is false until C is added.
bool BattleTeamSession::CanStartMatchMaking() const {
    auto team = CurrentTeam();
    if (!team) return true;
    if (!team->MyRole().IsLeader()) return false;
    return std::all_of(team->Members().begin(), team->Members().end(), [&](const BackendGroup::Member& member) {
        return readyMatchMakingPlayers_.count(RemoteAPI::EntityWithLineageExtension::BackendId(member.Entity)) > 0;
    });
}

void BattleTeamSession::SetMatchMakingReady(bool ready) {
    Debug::Log(std::string("SetMatchMakingReady ") + (ready ? "True" : "False"));
    // Nothing is sent directly here; the subscription made in Start observes the property and
    // announces the new state.
    matchMakingReady_.SetValue(ready);
}

// --- channel

Task<BattleTeamSession::ConnectionPtr> BattleTeamSession::CreateTeamPubSubConnection(std::string groupId) {
    // A local in the coroutine frame, so it lives until the awaited creation below has finished.
    RemoteAPI::BackendPubSubAPI api;
    auto create = AzureWebPubSub::TeamPubSubConnectionFactory::Create(api, BackendSession(), std::move(groupId), {});
    co_return co_await create;
}

// Opens the channel for the current team, replacing any earlier one. Handlers are attached only
// once the connection is up, and teamPubSubReady_ turns true last, because that change makes
// Start's callback send the first readiness announcement over the new channel.
Task<> BattleTeamSession::ConnectTeamPubSub() {
    auto self = shared_from_this();
    auto team = CurrentTeam();
    if (!team) co_return;
    DisconnectTeamPubSub();
    auto create = CreateTeamPubSubConnection(team->GroupKey().Id);
    auto connection = co_await create;
    // Stored before Connect is awaited, so that a DisconnectTeamPubSub running in the meantime can
    // find and close it. The comparison after the await detects that case and keeps an abandoned
    // connection from being marked ready.
    teamPubSubConnection_ = connection;
    teamPubSubLost_ = false;
    auto connect = connection->Connect();
    co_await connect;
    if (teamPubSubConnection_ != connection) co_return;  // replaced or dropped meanwhile

    std::weak_ptr<BattleTeamSession> weak = weak_from_this();
    // Ends with the channel.
    connection->Add(connection->OnNotification().Subscribe([weak](const GroupNotification& notification) {
        if (auto session = weak.lock()) session->HandleNotification(notification);
    }));
    // This subscription and the one for disconnection belong to the session's own collection, not
    // to the connection, so they remain registered after a channel has been replaced.
    Add(connection->OnChatMessage().Subscribe([weak](const ChatMessagePtr& message) {
        if (auto session = weak.lock()) session->onChatMessage_.OnNext(message);
    }));
    // Held weakly because the callback is stored in the session's collection; a strong pointer
    // there would keep a replaced connection alive as long as the session.
    std::weak_ptr<AzureWebPubSub::TeamPubSubConnection> weakConnection = connection;
    Add(connection->OnDisconnected().Subscribe([weak, weakConnection](const Unit&) {
        auto session = weak.lock();
        auto lost = weakConnection.lock();
        if (session && lost) session->OnTeamPubSubLost(lost);
    }));
    KnownMembers();
    teamPubSubReady_.SetValue(true);
}

void BattleTeamSession::OnTeamPubSubLost(const ConnectionPtr& connection) {
    // A late signal from a replaced or deliberately closed connection does not match the current
    // pointer and is ignored. Otherwise it would take the player out of the team just joined.
    if (connection != teamPubSubConnection_) return;
    // Set before LeaveTeam so that ChannelUp is already false there and the departure notice is
    // skipped instead of being sent into a dead channel.
    teamPubSubLost_ = true;
    LeaveTeam().Forget();
}

void BattleTeamSession::DisconnectTeamPubSub() {
    // The member is emptied before Disconnect is called, so a disconnection signal raised during
    // the call fails the comparison in OnTeamPubSubLost and does not start another LeaveTeam.
    // Calling this with no connection is harmless and merely resets the flags.
    if (auto connection = std::move(teamPubSubConnection_)) {
        connection->Disconnect();
        connection->Dispose();
    }
    teamPubSubConnection_ = nullptr;
    teamPubSubLost_ = false;
    // Comes last: the change makes Start's callback run, and by then ChannelUp is false, so no
    // announcement is attempted.
    teamPubSubReady_.SetValue(false);
}

bool BattleTeamSession::ChannelUp() const {
    return teamPubSubConnection_ && !teamPubSubLost_ && teamPubSubConnection_->IsConnected();
}

Task<> BattleTeamSession::SendTeamMessage(std::string groupId, TeamMessage message) {
    // The local copy keeps the connection alive until the send ends, even if the session drops its
    // own pointer during the await. Unlike the readiness and queue announcements, which return
    // quietly, a missing channel is an error here.
    auto connection = teamPubSubConnection_;
    if (!connection) throw InvalidOperationException("The team channel is not open");
    auto send = connection->SendTeamMessage(std::move(groupId), message);
    co_await send;
}

// Pings the team, waits the whole pong period and kicks whoever has not answered. With members A,
// B and C and pongs from A and C, B is kicked and the result is false. The result is true if
// everyone answered or there is no team.
Task<bool> BattleTeamSession::CheckAllMembersAlive() {
    auto self = shared_from_this();
    auto team = CurrentTeam();
    if (!team) co_return true;
    // Shared with the pong callback, which removes entries while this coroutine is suspended in
    // the delay.
    auto pending = std::make_shared<std::vector<EntityKey>>();
    for (const auto& member : team->Members()) pending->push_back(member.Entity.Key);

    // Only pongs this session accepted come here: each names its own sender's entity.
    auto subscription = onNotification_.Subscribe([pending](const GroupNotification& notification) {
        std::shared_ptr<ITeamMessageData> payload;
        try {
            payload = TeamMessageParser::Parse(notification.Notification->Message);
        } catch (const std::exception&) {
            return;
        }
        auto pong = std::dynamic_pointer_cast<TeamMessagePong>(payload);
        if (!pong) return;
        Debug::Log("Member pong: " + pong->Entity.Id);
        std::erase_if(*pending, [&](const EntityKey& key) { return key.Id == pong->Entity.Id; });
    });
    std::vector<EntityKey> silent;
    std::exception_ptr failure;
    try {
        auto ping = SendTeamMessage(team->GroupKey().Id, TeamMessage::Create(TeamMessagePing{}));
        co_await ping;
        auto wait = Platform::Async::Delay(kPongWaitSeconds);
        co_await wait;
        // Copied once the wait is over, so pongs arriving during the kicks below no longer alter
        // the list being walked.
        silent = *pending;
    } catch (...) {
        // Kept instead of thrown on at once, so that the subscription is disposed on the failure
        // path too.
        failure = std::current_exception();
    }
    subscription->Dispose();
    if (failure) std::rethrow_exception(failure);

    if (!silent.empty()) {
        for (const auto& key : silent) {
            try {
                auto kick = team->Kick(key, false);
                co_await kick;
            } catch (const std::exception& e) {
                // One failed kick does not stop the others. The player still counts as silent, so
                // the result stays false.
                Debug::Log(std::string("Failed to kick offline member: ") + e.what());
            }
        }
        // A single notice after the whole loop makes the members refresh once, not once per kick.
        auto notice = NotifyMemberChanged();
        co_await notice;
    }
    co_return silent.empty();
}

Task<> BattleTeamSession::NotifyMemberChanged() {
    auto self = shared_from_this();
    auto team = CurrentTeam();
    if (!team) throw InvalidOperationException("No team");
    auto send = SendTeamMessage(team->GroupKey().Id, TeamMessage::Create(TeamMessageMemberChanged{}));
    co_await send;
}

Task<> BattleTeamSession::NotifyReadyMatchMaking(bool ready) {
    auto self = shared_from_this();
    auto team = CurrentTeam();
    // An announcement has nowhere to go while the channel is opening or lost.
    if (!ChannelUp() || !team) co_return;
    TeamMessageNotifyReadyMatchMaking payload;
    payload.PlayerId = BackendSession()->BackendId();
    payload.Ready = ready;
    auto send = SendTeamMessage(team->GroupKey().Id, TeamMessage::Create(payload));
    co_await send;
}

Task<> BattleTeamSession::NotifyStartMatchMaking(const MatchMakingTicket& ticket) {
    // Not a coroutine itself: the id and queue name become by-value parameters of the overload, so
    // the ticket need not outlive this call.
    return NotifyStartMatchMaking(ticket.Id(), ticket.Queue());
}

Task<> BattleTeamSession::NotifyStartMatchMaking(std::string ticketId, std::string queueName) {
    auto self = shared_from_this();
    auto team = CurrentTeam();
    if (!team) throw InvalidOperationException("No team");
    TeamMessageStartMatchMaking payload;
    // Judge on the receiving side compares this entity id with the one it knows for the sender and
    // drops the message if they differ.
    payload.Leader = EntityKey{BackendSession()->Entity().Id, BackendSession()->Entity().Type};
    payload.TicketId = std::move(ticketId);
    payload.Queue = std::move(queueName);
    auto send = SendTeamMessage(team->GroupKey().Id, TeamMessage::Create(payload));
    co_await send;
}

Task<> BattleTeamSession::NotifyMatchMakingQueue(const MatchMakingQueue& queue) {
    auto self = shared_from_this();
    auto team = CurrentTeam();
    // An announcement has nowhere to go while the channel is opening or lost.
    if (!ChannelUp() || !team) co_return;
    TeamMessageNotifyMatchMakingQueue payload;
    // The name is copied into the payload before the send is awaited, so the queue object is not
    // read after that suspension.
    payload.QueueName = queue.QueueName();
    auto send = SendTeamMessage(team->GroupKey().Id, TeamMessage::Create(payload));
    co_await send;
}

// --- messages

BattleTeamSession::Verdict BattleTeamSession::Judge(const GroupNotification& notification, const ITeamMessageData& payload,
                                                    std::string& why) {
    // Decides from the cached list whether a sender may say what the message says, and fills why
    // for each verdict other than Accept. Messages reserved for the leader get ReadMembersFirst
    // when the sender is unknown or not marked as leader, since the cache may predate a join or a
    // promotion. Contradictions inside a message, such as B reporting readiness for A, are dropped
    // without a fresh read.
    const auto type = payload.MessageType();
    const auto& sender = notification.FromUserId;
    if (sender.empty()) {
        why = "(no sender)";
        return Verdict::Drop;
    }
    // It only asks for a fresh read of the backend's list, which a newly joined member's own
    // notice must be able to cause before anyone has read it.
    if (type == TeamMessageType::MemberChanged) return Verdict::Accept;
    const KnownMember* member = FindKnownMember(sender);
    const bool leaderOnly = type == TeamMessageType::StartMatchMaking || type == TeamMessageType::NotifyMatchMakingQueue;
    if (!member) {
        why = "(not a member)";
        return leaderOnly ? Verdict::ReadMembersFirst : Verdict::Drop;
    }
    if (leaderOnly && !member->leader) {
        why = "(not the leader)";
        return Verdict::ReadMembersFirst;
    }
    if (type == TeamMessageType::StartMatchMaking &&
        static_cast<const TeamMessageStartMatchMaking&>(payload).Leader.Id != member->entityId) {
        why = "(names another leader)";
        return Verdict::Drop;
    }
    if (type == TeamMessageType::NotifyReadyMatchMaking &&
        static_cast<const TeamMessageNotifyReadyMatchMaking&>(payload).PlayerId != sender) {
        why = "(for another player)";
        return Verdict::Drop;
    }
    if (type == TeamMessageType::Pong && static_cast<const TeamMessagePong&>(payload).Entity.Id != member->entityId) {
        why = "(for another entity)";
        return Verdict::Drop;
    }
    return Verdict::Accept;
}

void BattleTeamSession::LogDropped(const GroupNotification& notification, const ITeamMessageData& payload,
                                   const std::string& why) const {
    Debug::LogWarning("Team message dropped: " + payload.MessageType() + " from \"" + notification.FromUserId + "\" " + why);
}

void BattleTeamSession::HandleNotification(const GroupNotification& notification) {
    // A message that does not parse leaves here with its error, which the channel logs.
    std::shared_ptr<ITeamMessageData> payload = TeamMessageParser::Parse(notification.Notification->Message);
    std::string why;
    switch (Judge(notification, *payload, why)) {
        case Verdict::Accept:
            Act(notification, *payload);
            break;
        case Verdict::Drop:
            LogDropped(notification, *payload, why);
            break;
        case Verdict::ReadMembersFirst:
            // Runs detached, so payload ownership is handed over here and the notification is
            // copied into the coroutine's parameter.
            ActAfterReadingMembers(notification, std::move(payload)).Forget();
            break;
    }
}

// Gives a leader's message a second hearing after one fresh read of the members. Any verdict but
// Accept then ends in a logged drop, so a sender who still does not qualify cannot cause a loop of
// reads. The parameters are values because the caller's notification may be gone when the
// coroutine resumes.
Task<> BattleTeamSession::ActAfterReadingMembers(GroupNotification notification, std::shared_ptr<ITeamMessageData> payload) {
    auto self = shared_from_this();
    std::string why = "(not a member)";
    bool read = false;
    if (auto team = CurrentTeam()) {
        try {
            auto fetch = team->FetchMembers();
            co_await fetch;
            // Stays false without a team or when the listing is refused; the message is then
            // dropped with the initial reason, without a second judgement.
            read = true;
        } catch (const RemoteAPI::ClientAPIException&) {
        }
    }
    if (read) {
        KnownMembers();
        if (Judge(notification, *payload, why) == Verdict::Accept) {
            Act(notification, *payload);
            co_return;
        }
    }
    LogDropped(notification, *payload, why);
}

// Carries out a message that Judge has accepted. The static casts rely on the message type naming
// the payload's concrete class.
void BattleTeamSession::Act(const GroupNotification& notification, const ITeamMessageData& payload) {
    const auto type = payload.MessageType();
    if (type == TeamMessageType::NotifyReadyMatchMaking) {
        const auto& ready = static_cast<const TeamMessageNotifyReadyMatchMaking&>(payload);
        Debug::Log("Member ReadyMatchMaking: " + ready.PlayerId);
        if (ready.Ready) {
            AddMatchMakingReadyPlayer(ready.PlayerId);
        } else {
            RemoveMatchMakingReadyPlayer(ready.PlayerId);
        }
    } else if (type == TeamMessageType::MemberChanged) {
        Debug::Log("Member Changed: " + static_cast<const TeamMessageMemberChanged&>(payload).PlayerId);
        RefreshMembers().Forget();
    } else if (type == TeamMessageType::StartMatchMaking) {
        const auto& start = static_cast<const TeamMessageStartMatchMaking&>(payload);
        Debug::Log("Start MatchMaking " + start.TicketId);
        onStartMatchMakingRequested_.OnNext(start);
    } else if (type == TeamMessageType::NotifyMatchMakingQueue) {
        const auto& queue = static_cast<const TeamMessageNotifyMatchMakingQueue&>(payload);
        Debug::Log("MatchMaking queue notified " + queue.QueueName);
        onMatchMakingQueueNotified_.OnNext(queue.QueueName);
    } else if (type == TeamMessageType::Ping) {
        Debug::Log("Ping");
        // The list as last read, so that a ping meeting a member refresh is answered too.
        const auto* own = FindKnownMember(BackendSession()->BackendId());
        auto team = CurrentTeam();
        // An answer needs this player in the known list, because the pong must carry the entity id
        // that the pinging side holds for it.
        if (own && team && ChannelUp()) {
            TeamMessagePong pong;
            pong.Entity = EntityKey{own->entityId, own->entityType};
            SendTeamMessage(team->GroupKey().Id, TeamMessage::Create(pong)).Forget();
        }
    }
    // Raised for each accepted message after the handling above. Pong has no branch of its own:
    // CheckAllMembersAlive picks it up through this event.
    onNotification_.OnNext(notification);
}

void BattleTeamSession::Dispose(bool disposing) {
    // The channel is closed before the base class disposes the collection, and the IsDisposed
    // check keeps a second call from repeating it.
    if (disposing && !IsDisposed()) DisconnectTeamPubSub();
    AbstractDisposableCollection::Dispose(disposing);
}

}  // namespace Orvik::MatchMaking
