#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/backend/AuthenticationContext.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/addressable/AssetLoader.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/PlayerRank.h"
#include "src/matchmaking/MatchMakingTicket.h"

namespace Platform::DI {
class DiContainer;
}

namespace Orvik {
class MatchMakingQueue;
}

namespace Orvik::MasterData {
class StageMasterData;
class StageMasterDataRepository;
class StageSetMasterDataRepository;
}  // namespace Orvik::MasterData

namespace Orvik::RemoteAPI {
class BackendHeartbeatAPI;
}

namespace Orvik::Network {
class NetworkSession;
class OrvikNetwork;
}  // namespace Orvik::Network

namespace Orvik::MatchMaking {

class MatchMaker;
class MatchMakingSession;

// One search of the local player, from the heartbeat and the ticket to the moment the battle's
// stage loads: it polls through a MatchMaker, connects the matched room and, on the peer that hosts
// it, chooses the stage, waits for every peer's joined-room notice, sends everyone to the match
// room and starts the game once all are ready. Its object is kept across scene loads (the host's
// part runs while the match room shows) and destroys itself when the search ends. One live job at
// a time: a second one destroys itself at once. Main thread only.
class MatchMakerJob final : public UniqueBehaviour<MatchMakerJob> {
public:
    using Unit = Platform::Reactive::Unit;
    using QueuePtr = std::shared_ptr<const Orvik::MatchMakingQueue>;
    using SessionPtr = std::shared_ptr<MatchMakingSession>;
    // Absent for a one-user queue.
    using Ticket = std::optional<MatchMakingTicket>;
    using MatchedEvent = std::pair<QueuePtr, SessionPtr>;

    static constexpr const char* SearchingStatus = "対戦相手を探しています...";
    static constexpr const char* JoiningTeamStatus = "チームに参加しています...";
    static constexpr const char* MatchedStatus = "対戦相手が見つかりました";
    static constexpr const char* NotFoundStatus = "対戦相手が見つかりませんでした";
    // How many room names a one-user search draws before it gives up.
    static constexpr int MaxLocalRoomIdDraws = 5;
    static constexpr double GoToRoomDelaySeconds = 2.0;

    // Each Create() puts a new job, injected from the container that bound the factory, on a new
    // object kept across scene loads. The container must outlive the factory.
    class Factory {
    public:
        explicit Factory(Platform::DI::DiContainer& container) : container_(container) {}
        // The new job; already being destroyed when another job was live.
        MatchMakerJob* Create();

    private:
        Platform::DI::DiContainer& container_;
    };

    // The live job, or null.
    static MatchMakerJob* Current() { return Instance(); }

    MatchMakerJob();
    ~MatchMakerJob() override;

    void Inject(std::shared_ptr<MasterData::StageMasterDataRepository> stageMasterDataRepository,
                std::shared_ptr<RemoteAPI::BackendHeartbeatAPI> heartbeatAPI,
                std::shared_ptr<MasterData::StageSetMasterDataRepository> stageSetMasterDataRepository);

    // A search with a ticket of its own (none returned for a one-user queue, which connects a local
    // room at once). `members` are the other team members who are to join the ticket.
    Platform::Async::Task<Ticket> StartMatchMaking(QueuePtr queue, bool isKiller,
                                                      std::optional<SharedModels::PlayerRank> rank,
                                                      CharacterWithSkin characterWithSkin, std::string stageId,
                                                      std::int32_t stageVariation,
                                                      std::vector<Platform::Backend::EntityKey> members);
    // Follows a team leader's ticket.
    Platform::Async::Task<> JoinMatchMakingTicket(CharacterWithSkin characterWithSkin, QueuePtr queue,
                                                  std::string ticketId, std::optional<SharedModels::PlayerRank> rank);
    // Connects the matched room; the network, or null when the job was cancelled meanwhile.
    Platform::Async::Task<Network::OrvikNetwork*> ConnectToRoom(QueuePtr queue, SessionPtr matchMakingSession,
                                                                CharacterWithSkin characterWithSkin);
    // Tells the host that this peer has shown the line-up; only after OnJoinedRoom.
    void NotifyJoinedRoom();
    // Ends the job, shutting its room down; never fails.
    Platform::Async::Task<> Cancel();

    // Each replays its last event to a later subscriber.
    Platform::Reactive::Observable<std::string> OnStatusChanged() const { return onStatusChanged_; }
    Platform::Reactive::Observable<MatchedEvent> OnMatched() const { return onMatched_; }
    Platform::Reactive::Observable<SessionPtr> OnJoinedRoom() const { return onJoinedRoom_; }
    Platform::Reactive::Observable<Unit> OnCanceled() const { return onCanceled_; }
    Platform::Reactive::Observable<Unit> OnNetworkAborted() const { return onNetworkAborted_; }

    Network::OrvikNetwork* OrvikNetwork() const;
    Orvik::AssetLoader& AssetLoader() { return *assetLoader_; }
    const SessionPtr& CurrentMatchMakingSession() const { return currentMatchMakingSession_; }
    // The job has ended (it is being destroyed).
    bool IsFinished() const { return finished_; }

    // The requested stage; empty draws a regular stage at random.
    std::string StageId;
    std::int32_t StageVariation = 0;

protected:
    void OnDestroy() override;

private:
    void Watch(const std::shared_ptr<MatchMaker>& matchMaker, QueuePtr queue, CharacterWithSkin characterWithSkin);
    void SetMatched(QueuePtr queue, SessionPtr session, CharacterWithSkin characterWithSkin);
    void SetCancelled();
    void FinishMatchMaking();
    void PublishStatus(const std::string& status, bool log);
    Platform::Async::Task<Network::OrvikNetwork*> Connect(QueuePtr queue, SessionPtr session);

    // The host's part.
    Platform::Async::Task<> PrepareServer(Network::NetworkSession* session, QueuePtr queue);
    Platform::Async::Task<std::pair<std::shared_ptr<const MasterData::StageMasterData>, std::int32_t>> SelectStage();
    Platform::Async::Task<> GoToRoom(Platform::Core::Ref<Network::NetworkSession> session,
                                     Platform::Reactive::DisposablePtr timeoutHandle);
    Platform::Async::Task<> StartGame();

    std::shared_ptr<MasterData::StageMasterDataRepository> stageMasterDataRepository_;
    std::shared_ptr<RemoteAPI::BackendHeartbeatAPI> heartbeatAPI_;
    std::shared_ptr<MasterData::StageSetMasterDataRepository> stageSetMasterDataRepository_;
    Platform::Reactive::ReplaySubject<std::string> onStatusChanged_{1};
    Platform::Reactive::ReplaySubject<MatchedEvent> onMatched_{1};
    Platform::Reactive::ReplaySubject<SessionPtr> onJoinedRoom_{1};
    Platform::Reactive::ReplaySubject<Unit> onCanceled_{1};
    Platform::Reactive::ReplaySubject<Unit> onNetworkAborted_{1};
    Platform::Async::CancellationTokenSource jobCts_;
    std::shared_ptr<Platform::Reactive::CompositeDisposable> serverInitializationDisposable_ =
        std::make_shared<Platform::Reactive::CompositeDisposable>();
    std::shared_ptr<Platform::Reactive::CompositeDisposable> observeShutdownDisposable_ =
        std::make_shared<Platform::Reactive::CompositeDisposable>();
    Platform::Reactive::CompositeDisposable matchMakerSubscriptions_;
    std::shared_ptr<MatchMaker> matchMaker_;
    std::shared_ptr<MatchMaker> retiredMatchMaker_;
    Platform::Core::Ref<Network::OrvikNetwork> network_;
    SessionPtr currentMatchMakingSession_;
    // The stage the host put on the session (requested or drawn); what the battle start records.
    std::string playedStageId_;
    std::optional<Platform::Async::CancellationTokenSource> cancelMatchMakingCts_;
    std::unique_ptr<Orvik::AssetLoader> assetLoader_;
    bool finished_ = false;
};

}  // namespace Orvik::MatchMaking
