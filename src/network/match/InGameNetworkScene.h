#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/scenes/SceneReference.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/data/BattleResult.h"
#include "src/network/LoadInGameSceneToken.h"
#include "src/network/OrvikNetworkState.h"

namespace Orvik {
class StringTable;
}
namespace Orvik::MasterData {
class StageMasterData;
class StageMasterDataRepository;
}  // namespace Orvik::MasterData
namespace Orvik::RemoteAPI {
class ApiCacheController;
}
namespace Orvik::Battle {
class CharacterWatcherFactory;
class InGamePresenter;
}

namespace Orvik::Network {

class OrvikNetwork;

// The root of the battle scene on every peer: prepares the stage (its data, the stage scene of the
// variation, the world), plays the opening when the host asks for it and reports back, offers the
// retire action, turns a shutdown of the network into a notice and the way home, and at game set
// hands the player over to the result scene.
class InGameNetworkScene : public AbstractSceneRoot {
public:
    // How long the game set stays on screen before the result scene.
    static constexpr double ResultDelaySeconds = 3.0;

    // Authored.
    Platform::Core::Ref<Battle::InGamePresenter> presenter;
    Platform::Core::Ref<Orvik::UI::UIRoot> sceneUIRoot;
    Platform::Scenes::SceneReference homeScene;
    // The result scene's address.
    std::string resultScene;

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController,
                std::shared_ptr<MasterData::StageMasterDataRepository> stageMasterDataRepository,
                std::shared_ptr<StringTable> stringTable);

    InGameNetworkScene();
    ~InGameNetworkScene() override;

    bool HistoryBackEnabled() const override { return false; }

    // None before the token arrived or when it was of another kind.
    const LoadInGameSceneToken* StageToken() const { return dynamic_cast<const LoadInGameSceneToken*>(Token().get()); }
    // Once the preload read it.
    const std::shared_ptr<const MasterData::StageMasterData>& StageMasterData() const { return stageMasterData_; }
    // The network found by the preload, while it lives.
    OrvikNetwork* Network() const;

    // Under a loading barrier, the build of the stage's world.
    Platform::Async::Task<> BuildWorld();
    Platform::Async::Task<> PlayOpening();
    Platform::Async::Task<> GoResult(SharedModels::BattleResult result);
    Platform::Async::Task<> GoToHome();
    Platform::Async::Task<> Retire();
    // The notice for the session state at a shutdown, then home; nothing once the battle finished.
    void HandleShutdown(OrvikNetworkState state);

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override;
    void OnDestroy() override;

private:
    static OrvikNetwork* FindNetwork();
    std::string Localized(std::int32_t key) const;

    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController_;
    std::shared_ptr<MasterData::StageMasterDataRepository> stageMasterDataRepository_;
    std::shared_ptr<StringTable> stringTable_;
    std::shared_ptr<const MasterData::StageMasterData> stageMasterData_;
    Platform::Core::Ref<OrvikNetwork> network_;
    // Read while the network is there: the clients' networks go during the result's wait.
    std::string roomId_;
    bool goingToResult_ = false;
    bool retiring_ = false;
    Platform::Reactive::CompositeDisposable subscriptions_;
    std::unique_ptr<Battle::CharacterWatcherFactory> watcherFactory_;
};

}  // namespace Orvik::Network
