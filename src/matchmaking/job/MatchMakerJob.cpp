#include "src/matchmaking/job/MatchMakerJob.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "src/masterdata/StageMasterDataRepository.h"
#include "src/masterdata/StageSetMasterDataRepository.h"
#include "src/network/OrvikNetwork.h"
#include "src/remoteapi/BackendHeartbeatAPI.h"

namespace Orvik::MatchMaking {

MatchMakerJob* MatchMakerJob::Factory::Create() {
    auto* go = Platform::Core::GameObject::Create("MatchMakerJob");
    Platform::Core::Object::DontDestroyOnLoad(go);
    auto* job = go->AddComponent<MatchMakerJob>();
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

Platform::Async::Task<MatchMakerJob::TicketPtr> MatchMakerJob::StartMatchMaking(
    QueuePtr, bool, std::optional<SharedModels::PlayerRank>, CharacterWithSkin, std::string, std::int32_t,
    std::vector<Platform::Backend::EntityKey>) {
    throw std::logic_error("MatchMakerJob: not built yet");
}

Platform::Async::Task<> MatchMakerJob::JoinMatchMakingTicket(CharacterWithSkin, QueuePtr, std::string,
                                                             std::optional<SharedModels::PlayerRank>) {
    throw std::logic_error("MatchMakerJob: not built yet");
}

Platform::Async::Task<Network::OrvikNetwork*> MatchMakerJob::ConnectToRoom(QueuePtr, SessionPtr, CharacterWithSkin) {
    throw std::logic_error("MatchMakerJob: not built yet");
}

void MatchMakerJob::NotifyJoinedRoom() {}

Platform::Async::Task<> MatchMakerJob::Cancel() { co_return; }

void MatchMakerJob::OnDestroy() { UniqueBehaviour<MatchMakerJob>::OnDestroy(); }

}  // namespace Orvik::MatchMaking
