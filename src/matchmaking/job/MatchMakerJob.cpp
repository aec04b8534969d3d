/*
 * Runs one matchmaking search as a chain of coroutines. Both entry points lead to SetMatched,
 * either directly with a local session or through the MatchMaker subscriptions made in Watch.
 * SetMatched starts ConnectToRoom, which on the server peer awaits PrepareServer; the triggers set
 * up there lead on to GoToRoom, StartGame or Cancel. The job can be destroyed during any await, so
 * the coroutines hold a Ref to it and test that before touching members again, while jobCts_ tells
 * them of a cancel. Endings meet in FinishMatchMaking, which acts once and destroys the object,
 * and OnDestroy then releases what is left.
 */
#include "src/matchmaking/job/MatchMakerJob.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/math/Random.h"
#include "platform/reactive/FrameObservables.h"
#include "platform/reactive/Operators.h"
#include "src/app/App.h"
#include "src/login/Authentication.h"
#include "src/masterdata/StageMasterDataRepository.h"
#include "src/masterdata/StageSetMasterData.h"
#include "src/masterdata/StageSetMasterDataRepository.h"
#include "src/matchmaking/MatchMaker.h"
#include "src/matchmaking/MatchMakingPlayer.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/matchmaking/MatchMakingTicket.h"
#include "src/network/AllClientsReadyObserver.h"
#include "src/network/NetworkExceptions.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkFactory.h"
#include "src/network/OrvikServer.h"
#include "src/network/RoomRequest.h"
#include "src/network/match/OrvikGameStarterServer.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendHeartbeatAPI.h"
#include "src/repositories/GameSettingMasterData.h"
#include "src/settings/AppSetting.h"
#include "src/settings/MatchMakingQueue.h"
#include "src/ui/LoadingBarrierScope.h"

namespace Orvik::MatchMaking {

using Platform::Core::Debug;
using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using Platform::Reactive::DisposablePtr;

namespace {

constexpr const char* ErrorTitle = "エラー";

// Throws instead of returning null, so callers use the result unchecked.
std::shared_ptr<Authentication::BackendSession> CurrentBackendSession() {
    auto* authentication = Authentication::Authentication::Instance();
    if (!authentication || !authentication->CurrentSession())
        throw std::logic_error("MatchMakerJob: nobody is logged in");
    return authentication->CurrentSession();
}

// Five digits, zero-padded: the name of a room only this player enters.
std::string NewLocalRoomId() {
    // The upper bound is exclusive, so draws run from 0 to 99999 and 42 becomes "00042". Five
    // digits and the terminator fit the eight bytes.
    char text[8];
    std::snprintf(text, sizeof text, "%05d", Platform::Math::Random::Range(0, 100000));
    return text;
}

// An exception_ptr can only be examined by rethrowing it. Every other kind of failure answers
// false, which ends the redrawing in ConnectToRoom.
bool IsRoomNameTaken(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Network::StartGameFailedException& e) {
        return e.Reason() == Platform::Realtime::ShutdownReason::SessionNameTaken;
    } catch (...) {
        return false;
    }
}

// Does not wait for the message to be dealt with; without an App the message is dropped.
void NotifyError(const char* message) {
    if (auto* app = App::Instance()) app->NotifyError(ErrorTitle, message).Forget();
}

// Holds the matchmaker for as long as its cancel runs, whatever becomes of the job.
Platform::Async::Task<> CancelDetached(std::shared_ptr<MatchMaker> matchMaker) {
    // Runs without a token because OnDestroy, which starts this, cancels the job's own sources
    // right afterwards.
    co_await matchMaker->CancelMatchMaking(Platform::Async::CancellationToken::None());
}

}  // namespace

MatchMakerJob* MatchMakerJob::Factory::Create() {
    auto* go = Platform::Core::GameObject::Create("MatchMakerJob");
    // It outlives the matchmaking screen and the match room, never the application.
    Platform::Core::Object::DontDestroyOnLoad(go);
    App::EndWithApp(go);
    auto* job = go->AddComponent<MatchMakerJob>();
    // Injection follows AddComponent, so the constructor cannot use these. The stage set
    // repository is made anew for each job; the other two come from the container.
    job->Inject(container_.Resolve<MasterData::StageMasterDataRepository>(),
                container_.Resolve<RemoteAPI::BackendHeartbeatAPI>(),
                std::make_shared<MasterData::StageSetMasterDataRepository>());
    return job;
}

MatchMakerJob::MatchMakerJob() : assetLoader_(std::make_unique<Orvik::AssetLoader>()) {}
MatchMakerJob::~MatchMakerJob() = default;

void MatchMakerJob::Inject(std::shared_ptr<MasterData::StageMasterDataRepository> stageMasterDataRepository,
                           std::shared_ptr<RemoteAPI::BackendHeartbeatAPI> heartbeatAPI,
                           std::shared_ptr<MasterData::StageSetMasterDataRepository> stageSetMasterDataRepository) {
    stageMasterDataRepository_ = std::move(stageMasterDataRepository);
    heartbeatAPI_ = std::move(heartbeatAPI);
    stageSetMasterDataRepository_ = std::move(stageSetMasterDataRepository);
}

Network::OrvikNetwork* MatchMakerJob::OrvikNetwork() const { return network_.get(); }

void MatchMakerJob::PublishStatus(const std::string& status, bool log) {
    // The flag decides only about the log; subscribers get the status either way.
    if (log) Debug::Log(status);
    onStatusChanged_.OnNext(status);
}

Platform::Async::Task<MatchMakerJob::Ticket> MatchMakerJob::StartMatchMaking(
    QueuePtr queue, bool isKiller, std::optional<SharedModels::PlayerRank> rank, CharacterWithSkin characterWithSkin,
    std::string stageId, std::int32_t stageVariation, std::vector<Platform::Backend::EntityKey> members) {
    // Becomes null once the job is destroyed, where a plain this would dangle after an await.
    Ref<MatchMakerJob> self(this);
    StageId = std::move(stageId);
    StageVariation = stageVariation;
    auto backendSession = CurrentBackendSession();
    // A local copy keeps the API object alive through the await even if the job and its member go.
    auto heartbeatAPI = heartbeatAPI_;
    auto heartbeat = heartbeatAPI->Heartbeat(RemoteAPI::APIContext(backendSession));
    co_await heartbeat;
    // The job may have been destroyed or finished during the heartbeat; no search is started then.
    // A failed heartbeat throws out of the await before any matchmaker exists.
    if (!self || finished_) co_return std::nullopt;

    if (queue->MaxUsers() == 1) {
        // Alone in the room: no ticket, the player hosts a local session.
        auto session = std::make_shared<MatchMakingSession>(backendSession, queue, true);
        // Must be set before SetMatched, whose ConnectToRoom builds the room request from this
        // session.
        session->SetMatchId(NewLocalRoomId());
        const auto& entity = backendSession->Entity();
        auto player = std::make_shared<MatchMakingPlayer>(
            Platform::Backend::EntityKey{entity.Id, entity.Type}, backendSession->BackendId(),
            isKiller ? MatchMakingPlayer::PlayerRole::Killer : MatchMakingPlayer::PlayerRole::Survivor);
        auto userName = backendSession->UserName();
        // An account without a name plays under the default one.
        player->UpdateName(userName.empty() ? AppSetting::DefaultPlayerName() : userName);
        session->AddPlayer(std::move(player));
        // Takes the same path as a found match, so listeners get the matched status and event here
        // too. The connection is not awaited.
        SetMatched(queue, session, characterWithSkin);
        co_return std::nullopt;
    }

    auto matchMaker = std::make_shared<MatchMaker>(backendSession);
    // Stored before the search starts, so that Cancel and OnDestroy can reach the matchmaker while
    // the ticket is still pending.
    matchMaker_ = matchMaker;
    PublishStatus(SearchingStatus, true);
    // Subscribes before the search starts, so a match or cancellation emitted early is not missed.
    Watch(matchMaker, queue, characterWithSkin);
    auto start = matchMaker->StartMatchMaking(queue, isKiller, rank, std::move(members));
    // Only locals are used after this await, so self needs no further test.
    auto ticket = co_await start;
    co_return ticket;
}

Platform::Async::Task<> MatchMakerJob::JoinMatchMakingTicket(CharacterWithSkin characterWithSkin, QueuePtr queue,
                                                             std::string ticketId,
                                                             std::optional<SharedModels::PlayerRank> rank) {
    // Throws when nobody is logged in, before any member or status has changed. The order below is
    // that of StartMatchMaking: store, publish, watch, then start.
    auto matchMaker = std::make_shared<MatchMaker>(CurrentBackendSession());
    matchMaker_ = matchMaker;
    PublishStatus(JoiningTeamStatus, false);
    Watch(matchMaker, queue, characterWithSkin);
    auto join = matchMaker->JoinMatchMaking(queue, std::move(ticketId), rank);
    co_await join;
}

void MatchMakerJob::Watch(const std::shared_ptr<MatchMaker>& matchMaker, QueuePtr queue,
                          CharacterWithSkin characterWithSkin) {
    Ref<MatchMakerJob> self(this);
    // The handler runs long after the caller has returned, so it owns copies of the queue and
    // character. OnDestroy disposes the subscription, and the Ref makes a late emission harmless
    // to a destroyed job.
    matchMakerSubscriptions_.Add(matchMaker->OnMatched().Subscribe(
        [self, queue, characterWithSkin](const std::shared_ptr<MatchMakingSession>& session) {
            if (self) self->SetMatched(queue, session, characterWithSkin);
        }));
    matchMakerSubscriptions_.Add(matchMaker->OnCancelled().Subscribe([self](const std::shared_ptr<MatchMakingSession>&) {
        if (self) self->SetCancelled();
    }));
}

void MatchMakerJob::SetMatched(QueuePtr queue, SessionPtr session, CharacterWithSkin characterWithSkin) {
    PublishStatus(MatchedStatus, true);
    // A cancel waiting for the polling to end gives up: the match won.
    if (cancelMatchMakingCts_) {
        cancelMatchMakingCts_->Cancel();
        cancelMatchMakingCts_.reset();
    }
    // Gets copies of the queue and session; only afterwards may the next line move them into the
    // event. Listeners hear of the match without waiting for the room connection.
    ConnectToRoom(queue, session, characterWithSkin).Forget();
    onMatched_.OnNext({std::move(queue), std::move(session)});
}

void MatchMakerJob::SetCancelled() {
    // Event and status go out before FinishMatchMaking requests the object's destruction.
    onCanceled_.OnNext(Unit{});
    PublishStatus(NotFoundStatus, true);
    FinishMatchMaking();
}

void MatchMakerJob::FinishMatchMaking() {
    // Several paths can end the same job, for example a Cancel followed by a failing connect; only
    // the first has an effect.
    if (finished_) return;
    finished_ = true;
    // Kept until the object goes: the matchmaker may still be inside the emission that ended it.
    retiredMatchMaker_ = std::move(matchMaker_);
    Platform::Core::Object::Destroy(gameObject());
}

Platform::Async::Task<Network::OrvikNetwork*> MatchMakerJob::ConnectToRoom(QueuePtr queue, SessionPtr matchMakingSession,
                                                                           CharacterWithSkin characterWithSkin) {
    Ref<MatchMakerJob> self(this);
    UI::LoadingBarrierScope barrier("ルームに接続中...");
    currentMatchMakingSession_ = matchMakingSession;
    // Taken before the first await, so the later checks do not have to reach into the job for it.
    auto jobToken = jobCts_.Token();
    auto backendSession = CurrentBackendSession();
    const bool localRoom = queue->MaxUsers() == 1;

    Network::OrvikNetwork* network = nullptr;
    std::exception_ptr failure;
    for (int draw = 1;; ++draw) {
        // Built anew in each round, because a redraw changes the match id on the session that the
        // request is made from.
        auto request = std::make_shared<const Network::RoomRequest>(backendSession, matchMakingSession, 0,
                                                                    queue->MinUsers(), queue->MaxUsers());
        Debug::Log("Try to connect to room: " + request->RoomId());
        failure = nullptr;
        try {
            auto connect = Network::OrvikNetworkFactory::ConnectToRoom(request);
            network = co_await connect;
        } catch (...) {
            // Kept so that the choice between a redraw and giving up is made outside the handler,
            // and the same exception can be rethrown below.
            failure = std::current_exception();
        }
        // A local room's name is drawn at random; another player's room may already hold it.
        if (failure && localRoom && draw < MaxLocalRoomIdDraws && IsRoomNameTaken(failure) && self && !finished_) {
            Debug::LogWarning("Room name taken: " + request->RoomId() + ". Drawing another");
            matchMakingSession->SetMatchId(NewLocalRoomId());
            continue;
        }
        break;
    }
    if (failure) {
        // The player is told even if the job has gone meanwhile. The rethrow below then passes the
        // failure to whoever awaits this task.
        NotifyError("ルームへの接続に失敗しました");
        if (self) self->FinishMatchMaking();
        std::rethrow_exception(failure);
    }
    Ref<Network::OrvikNetwork> networkRef(network);
    // A connect that returned normally can still yield a network that is gone or on its way out;
    // this counts as a failed connection.
    if (!networkRef || networkRef->IsDestroyRequested()) {
        NotifyError("ルームへの接続に失敗しました。ネットワークが破棄されました。");
        if (self) self->FinishMatchMaking();
        throw std::runtime_error("Failed to connect room");
    }
    // Cancelled or gone while connecting: nobody would own the room.
    if (!self || jobToken.IsCancellationRequested()) {
        // network_ is not set yet, so a Cancel that ran during the connect could not shut this
        // network down itself.
        networkRef->Shutdown();
        co_return nullptr;
    }
    // From here on Cancel finds the network and shuts it down.
    network_ = networkRef;
    const std::string roomId = matchMakingSession->RoomId();
    Debug::Log("Connected to room: " + roomId);

    // Drops handlers of an earlier connection, so that one shutdown is not reported twice.
    observeShutdownDisposable_->Clear();
    auto* session = network->Session();
    observeShutdownDisposable_->Add(network->OnShutdownAsObservable().Subscribe([self](Unit) {
        NotifyError("シャットダウンされました");
        if (self) self->onNetworkAborted_.OnNext(Unit{});
    }));
    if (session) {
        observeShutdownDisposable_->Add(session->OnLoadStageRequested().Subscribe([self](const Network::InGameStageInfo&) {
            // The battle has begun.
            if (self) self->FinishMatchMaking();
        }));
    }

    // Awaited before onJoinedRoom_ fires, so the stage is set and the server's triggers are
    // listening before any listener can answer with NotifyJoinedRoom.
    if (network->IsServer()) {
        auto prepare = PrepareServer(session, queue);
        co_await prepare;
        // Preparing can itself end in a cancel, for instance when no stage can be selected, and
        // other cancels may arrive during the await.
        if (!self || jobToken.IsCancellationRequested()) co_return nullptr;
    }
    onJoinedRoom_.OnNext(currentMatchMakingSession_);

    Debug::Log("Waiting for network player spawned");
    // The predicate fetches the network through its Ref on each check, so a destroyed network
    // reads as "not yet" instead of being dereferenced. A cancel of the job ends the wait.
    auto spawned = Platform::Async::WaitUntil(
        [networkRef] {
            auto* current = networkRef.get();
            return current && current->Session() && current->Session()->Me();
        },
        jobToken);
    co_await spawned;
    // The wait can also end by cancellation, in which case there may be no player to give the
    // character to.
    if (!self || jobToken.IsCancellationRequested() || !networkRef) co_return nullptr;
    networkRef->Session()->Me()->SetCharacterWithSkin(characterWithSkin);
    co_return networkRef.get();
}

void MatchMakerJob::NotifyJoinedRoom() {
    auto* network = network_.get();
    // Called before a room is connected or after Cancel has dropped it, this only logs a warning.
    if (!network || !network->Session()) {
        Debug::LogWarning("MatchMakerJob: no room to notice");
        return;
    }
    network->Session()->NotifyJoinedRoom(currentMatchMakingSession_);
}

Platform::Async::Task<> MatchMakerJob::Cancel() {
    Ref<MatchMakerJob> self(this);
    // Replaces an earlier Cancel that is still waiting: its token is cancelled and this call takes
    // over.
    if (cancelMatchMakingCts_) {
        cancelMatchMakingCts_->Cancel();
        cancelMatchMakingCts_.reset();
    }
    // Makes ConnectToRoom and GoToRoom stop at their next token check.
    jobCts_.Cancel();
    // Our own shutdown is no abort, and a cancelled host waits for nobody any more.
    observeShutdownDisposable_->Clear();
    serverInitializationDisposable_->Clear();
    if (auto network = network_) {
        // The member is emptied before Shutdown, so code that runs during the shutdown no longer
        // finds a network on the job.
        network_ = {};
        if (network) network->Shutdown();
    }
    Platform::Async::CancellationTokenSource source;
    // The member lets SetMatched, OnDestroy or a second Cancel break off the wait below. The token
    // is taken from the local source, so resetting the member does not disturb it.
    cancelMatchMakingCts_ = source;
    auto token = source.Token();
    bool failed = false;
    // The local shared_ptr keeps the matchmaker alive through the await, even if the job is
    // destroyed meanwhile.
    if (auto matchMaker = matchMaker_) {
        try {
            auto cancel = matchMaker->CancelMatchMaking(token);
            co_await cancel;
        } catch (...) {
            // Swallowed on purpose of ending the job regardless; the failure only shows up as a
            // warning.
            failed = true;
        }
        if (token.IsCancellationRequested()) failed = true;
    } else {
        // A one-user search has no matchmaker and comes through here. The flag affects nothing but
        // the warning.
        failed = true;
    }
    if (failed) Debug::LogWarning("Failed to cancel match making");
    // Reached whether or not the cancel succeeded, so the job does not linger.
    if (self) self->FinishMatchMaking();
}

void MatchMakerJob::OnDestroy() {
    Debug::Log("MatchMakerJob destroying");
    // Still set only if the object is destroyed without FinishMatchMaking, for example along with
    // the application. The search is then still open and is cancelled by a task that owns the
    // matchmaker.
    if (matchMaker_) {
        // The status subject replays its last value, so the empty one keeps later subscribers from
        // seeing a search that is over.
        PublishStatus("", false);
        CancelDetached(std::move(matchMaker_)).Forget();
    }
    if (cancelMatchMakingCts_) {
        cancelMatchMakingCts_->Cancel();
        cancelMatchMakingCts_.reset();
    }
    // Wakes coroutines that wait on the job's token, such as the wait for the player or the delay
    // in GoToRoom.
    jobCts_.Cancel();
    observeShutdownDisposable_->Dispose();
    serverInitializationDisposable_->Dispose();
    matchMakerSubscriptions_.Dispose();
    assetLoader_.reset();
    UniqueBehaviour<MatchMakerJob>::OnDestroy();
}

// --- the host's part ---

Platform::Async::Task<> MatchMakerJob::PrepareServer(Network::NetworkSession* session, QueuePtr queue) {
    // Selecting a stage suspends, and the job, session or network may each be gone afterwards, so
    // all three are held as Refs and tested again below.
    Ref<MatchMakerJob> self(this);
    Ref<Network::NetworkSession> sessionRef(session);
    Ref<Network::OrvikNetwork> networkRef = network_;
    Debug::Log("Start server");
    serverInitializationDisposable_->Clear();

    std::pair<std::shared_ptr<const MasterData::StageMasterData>, std::int32_t> stage;
    std::exception_ptr failure;
    try {
        auto select = SelectStage();
        stage = co_await select;
        if (!stage.first) throw std::runtime_error("No stage to play");
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Without a stage no time-out is armed: the room would wait for ever.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Failed to select stage: ") + e.what());
        } catch (...) {
            Debug::LogError("Failed to select stage");
        }
        // Cancelling shuts the room down, and the rethrow below stops ConnectToRoom before it
        // announces the room as joined.
        if (self) self->Cancel().Forget();
        std::rethrow_exception(failure);
    }
    if (!self || !sessionRef || !networkRef || jobCts_.IsCancellationRequested()) co_return;
    // Remembered because StartGame needs the id later, when a drawn stage can no longer be read
    // from StageId.
    playedStageId_ = stage.first->Id();
    sessionRef->SetStage(playedStageId_, stage.second);

    auto* network = networkRef.get();
    auto* server = network->Server();
    // The time-out and the three triggers below are tied both to the network and to this group.
    // That lets Cancel and StartGame drop them together while the network lives on.
    auto& group = *serverInitializationDisposable_;

    auto observer = std::make_shared<Network::AllClientsReadyObserver>(session, session->OnPlayerRoomJoined(), queue->MinUsers());
    DisposablePtr observerHandle = observer;
    // Tied to the network alone, so clearing the group does not dispose the observer.
    AddTo(observerHandle, network);

    // Bounds the wait for the peers. GoToRoom disposes it once everyone has joined, and StartGame
    // clears it with the group.
    auto timeout = Platform::Reactive::Timer(AppSetting::JoinRoomTimeout()).Subscribe([self](long) {
        if (self) self->Cancel().Forget();
    });
    AddTo(AddTo(timeout, network), group);

    // Ends both triggers at the first disconnect, before that disconnect cancels.
    Platform::Reactive::Subject<Unit> disconnected;
    auto goToRoom = observer->OnAllClientsReady().TakeUntil(disconnected.AsObservable()).Subscribe([self, sessionRef, timeout](Unit) {
        if (self) self->GoToRoom(sessionRef, timeout).Forget();
    });
    AddTo(AddTo(goToRoom, network), group);
    auto startGame = server->OnAllPlayersReady().TakeUntil(disconnected.AsObservable()).Subscribe([self](Unit) {
        if (self) self->StartGame().Forget();
    });
    AddTo(AddTo(startGame, network), group);
    // Until StartGame clears the group, a single player's disconnect cancels the whole job.
    auto watcher = server->OnPlayerDisconnected().Subscribe([self, disconnected](Platform::Realtime::PlayerRef) mutable {
        disconnected.OnNext(Unit{});
        if (self) self->Cancel().Forget();
    });
    AddTo(AddTo(watcher, network), group);
}

Platform::Async::Task<std::pair<std::shared_ptr<const MasterData::StageMasterData>, std::int32_t>> MatchMakerJob::SelectStage() {
    // A requested stage is used with the requested variation; the random draws below happen only
    // when no stage was named.
    if (!StageId.empty()) {
        auto repository = stageMasterDataRepository_;
        auto lookup = repository->Get(StageId);
        auto stage = co_await lookup;
        if (!stage) throw std::runtime_error("Unknown stage " + StageId);
        co_return std::pair{stage, StageVariation};
    }
    auto load = Repository::GameSettingMasterData::RegularStageSet(stageSetMasterDataRepository_);
    auto stageSet = co_await load;
    if (!stageSet) throw std::runtime_error("The game settings name no regular stage set");
    auto stages = stageSet->Stages();
    if (stages.empty()) throw std::runtime_error("The regular stage set holds no stage");
    // The upper bound is exclusive: three stages give Range(0, 3), which yields index 0, 1 or 2.
    // The empty set was ruled out above.
    auto stage = stages[static_cast<std::size_t>(Platform::Math::Random::Range(0, static_cast<int>(stages.size())))];
    if (!stage) throw std::runtime_error("The regular stage set names a missing stage");
    const int variants = static_cast<int>(stage->StageSceneAssetReferences().size());
    // Tested before the draw, since without scenes there is no valid variation. With two scenes
    // the variation is 0 or 1.
    if (variants <= 0) throw std::runtime_error("Stage " + stage->Id() + " has no scene");
    co_return std::pair{stage, static_cast<std::int32_t>(Platform::Math::Random::Range(0, variants))};
}

Platform::Async::Task<> MatchMakerJob::GoToRoom(Ref<Network::NetworkSession> session, DisposablePtr timeoutHandle) {
    Ref<MatchMakerJob> self(this);
    auto token = jobCts_.Token();
    // The time-out and the disconnect watcher stay armed during these two seconds, so either can
    // still cancel the job and keep the peers from being sent on.
    co_await Platform::Async::Delay(GoToRoomDelaySeconds, token);
    if (!self || token.IsCancellationRequested()) co_return;
    // Everyone has joined, so the join time-out must not cancel the job while the match room
    // shows.
    if (timeoutHandle) timeoutHandle->Dispose();
    if (session) session->GoToRoom();
}

Platform::Async::Task<> MatchMakerJob::StartGame() {
    // From here disconnects and the join time-out no longer end the job.
    serverInitializationDisposable_->Clear();
    auto* network = network_.get();
    // A Cancel may have emptied network_ already, in which case there is no game to start.
    if (!network || !network->Server()) co_return;
    // The starter gets the session and the stage id recorded by PrepareServer. The job itself
    // stays until the session requests the stage load, which ConnectToRoom listens for.
    network->Server()
        ->AddServerComponentInstance(std::make_shared<Network::OrvikGameStarterServer>(currentMatchMakingSession_, playedStageId_))
        .Forget();
}

}  // namespace Orvik::MatchMaking
