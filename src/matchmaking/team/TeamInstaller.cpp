/*
 * Binds the team session controller and the invitation notice factory, and puts the installer on
 * application contexts. Register stores a callback that creates the installer as a context is
 * built; InstallBindings then describes how to make the controller, and Resolve gathers its
 * dependencies from the container. The controller gets its jobs through a factory that returns
 * JobHandle objects, which check on each call whether the job still exists. The notice factory
 * shares the installer's asset loader, which is disposed when the installer is destroyed.
 */
#include "src/matchmaking/team/TeamInstaller.h"

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneReference.h"
#include "src/app/ApplicationContextInstallers.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/injection/InjectionExtension.h"
#include "src/matchmaking/BattleTeamSessionController.h"
#include "src/matchmaking/IncomingTeamInvitationNotificationAsyncFactory.h"
#include "src/matchmaking/job/MatchMakerJob.h"
#include "src/network/BattleSession.h"
#include "src/pubsub/IPubSubLogin.h"
#include "src/pubsub/NotificationPubSubController.h"
#include "src/remoteapi/BackendOtherPlayerAPI.h"
#include "src/repositories/PlayerPublicProfileRepository.h"
#include "src/strings/StringTable.h"

namespace Orvik::MatchMaking {

using Platform::Async::Task;

namespace {

// The controls of one real job, for as long as its object exists.
class JobHandle final : public MatchMakerJobHandle {
public:
    explicit JobHandle(MatchMakerJob* job) : job_(job) {}

    // Null in two cases: the object no longer exists, or it still does but IsGone already holds
    // for it. The other methods go through this check, so they agree on when a job has ended.
    MatchMakerJob* Job() const override {
        auto* job = job_.get();
        return job && !MatchMakerJob::IsGone(*job) ? job : nullptr;
    }
    Task<Ticket> StartMatchMaking(QueuePtr queue, bool isKiller, std::optional<SharedModels::PlayerRank> rank,
                                     CharacterWithSkin characterWithSkin, std::string stageId, std::int32_t stageVariation,
                                     std::vector<Platform::Backend::EntityKey> members) override {
        return Require()->StartMatchMaking(std::move(queue), isKiller, rank, characterWithSkin, std::move(stageId), stageVariation,
                                           std::move(members));
    }
    Task<> JoinMatchMakingTicket(CharacterWithSkin characterWithSkin, QueuePtr queue, std::string ticketId,
                                 std::optional<SharedModels::PlayerRank> rank) override {
        return Require()->JoinMatchMakingTicket(characterWithSkin, std::move(queue), std::move(ticketId), rank);
    }
    Task<> Cancel() override {
        auto* job = Job();
        return job ? job->Cancel() : Platform::Async::CompletedTask();
    }

private:
    // The start and join methods are not coroutines, so this exception leaves them at the call
    // itself and not when the task is awaited.
    MatchMakerJob* Require() const {
        auto* job = Job();
        // A job that destroyed itself at once (another was live) cannot run.
        if (!job) throw std::runtime_error("Another matchmaking job is running");
        return job;
    }

    Platform::Core::Ref<MatchMakerJob> job_;
};

// Runs when the controller is made. Entries taken with TryResolve may be absent; those taken with
// Resolve are required.
BattleTeamSessionController::Dependencies Resolve(Platform::DI::DiContainer& c) {
    BattleTeamSessionController::Dependencies deps;
    deps.notificationPubSubController = c.TryResolve<AzureWebPubSub::NotificationPubSubController>();
    deps.playerPublicProfileRepository = c.Resolve<Repository::PlayerPublicProfileRepository>();
    deps.notificationFactory = c.TryResolve<IncomingTeamInvitationNotificationAsyncFactory>();
    // Without a bound job factory the field stays empty. Otherwise each call creates a new job and
    // wraps it, and the lambda's copy keeps the factory alive.
    if (auto factory = c.TryResolve<MatchMakerJob::Factory>())
        deps.matchmakerJobFactory = [factory]() -> std::shared_ptr<MatchMakerJobHandle> {
            return std::make_shared<JobHandle>(factory->Create());
        };
    deps.backendOtherPlayerAPI = c.Resolve<RemoteAPI::BackendOtherPlayerAPI>();
    deps.stringTable = c.Resolve<StringTable>();
    deps.battleMatchMakingSceneAssetReference =
        c.TryResolve<Platform::Scenes::SceneReference>(SceneCollectionInstaller::BattleMatchMakingSceneAssetReferenceId);
    deps.login = c.Resolve<AzureWebPubSub::IPubSubLogin>();
    // A callback, because a battle session can appear or go after the controller is made; the
    // answer is looked up on each call.
    deps.battleSessionExists = [] { return Network::BattleSession::Instance() != nullptr; };
    return deps;
}

}  // namespace

void TeamInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<BattleTeamSessionController>()
        .FromFactory([](Platform::DI::DiContainer& c) {
            auto* go = Platform::Core::GameObject::Create("BattleTeamSessionController");
            auto* controller = go->AddComponent<BattleTeamSessionController>();
            // Dependencies go in before the controller is handed out. The returned pointer shares
            // ownership with the component instead of starting a second owner count.
            controller->Inject(Resolve(c));
            return std::static_pointer_cast<BattleTeamSessionController>(controller->shared_from_this());
        })
        .AsSingle()
        .NonLazy();
    InjectionExtension::BindTemplateAssetReferenceFactoryInstance(
        container,
        std::make_shared<IncomingTeamInvitationNotificationAsyncFactory>(assetLoader_, incomingTeamInvitationNotificationTemplateAssetReference))
        .AsCached();
}

void TeamInstaller::Register(Platform::Assets::AssetReference notificationTemplate) {
    // The asset reference is captured by value since the callback can run after Register has
    // returned.
    ApplicationContextInstallers::Add(PlacerName, [notificationTemplate](Platform::Scenes::SceneContext& context) {
        auto* installer = Platform::Core::GameObject::Create("TeamInstaller")->AddComponent<TeamInstaller>();
        installer->incomingTeamInvitationNotificationTemplateAssetReference = notificationTemplate;
        context.monoInstallers.emplace_back(installer);
    });
}

void TeamInstaller::Unregister() { ApplicationContextInstallers::Remove(PlacerName); }

}  // namespace Orvik::MatchMaking
