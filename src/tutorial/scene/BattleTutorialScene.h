#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/scenes/SceneReference.h"
#include "src/addressable/AssetLoader.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/data/BattleResult.h"
#include "src/data/PlayerRole.h"
#include "src/network/OrvikNetworkState.h"

namespace Orvik {
class StringTable;
}
namespace Orvik::MasterData {
class CharacterMasterData;
class CharacterMasterDataRepository;
class CharacterSkinMasterData;
class CharacterSkinMasterDataRepository;
class StageMasterData;
class StageMasterDataRepository;
}  // namespace Orvik::MasterData
namespace Orvik::RemoteAPI {
class ApiCacheController;
}
namespace Orvik::Battle {
class InGamePresenter;
}
namespace Orvik::Network {
class NetworkPlayer;
class OrvikNetwork;
class OrvikServer;
}  // namespace Orvik::Network

namespace Orvik::Tutorial {

class BattleTutorialPlayer;
class BattleTutorialSceneToken;

// The root of the battle tutorial: a one-player room built on the device, the realtime session in
// single mode, the taught side's default character for the player, the host's start handed to the
// tutorial starter, and the scene ready only once that start is done. It owns the ways out of a
// running tutorial: a network shut-down (a notice by the session state, then home), a game set (the
// result scene) and the retire button (the tutorial recorded as skipped). A start that fails shows
// the start-failure notice, shuts the network down and goes home.
class BattleTutorialScene : public AbstractSceneRoot {
public:
    // How long the game set stays on screen before the result scene, in seconds of game time.
    static constexpr double GameSetSeconds = 3.0;
    static constexpr const char* NetworkObjectName = "Orvik Network - Tutorial";
    // The room's name: this prefix and the player's backend id.
    static constexpr const char* RoomNamePrefix = "Tutorial-";

    // Authored.
    Platform::Core::Ref<Battle::InGamePresenter> presenter;
    std::shared_ptr<Platform::Core::GameObject> orvikNetworkTemplate;
    // The tutorial stage's record id; read from the stage repository by the preload.
    std::string stageMasterDataId;
    std::int32_t stageVariation = 0;
    SharedModels::PlayerRole debug_PlayerRole = SharedModels::PlayerRole::Survivor;
    Platform::Core::Ref<Orvik::UI::UIRoot> sceneUIRoot;
    // The player whose scenarios the scripts below fill, and the scripts by side (files under the
    // assets root); an empty name leaves that scenario as it is.
    Platform::Core::Ref<BattleTutorialPlayer> tutorialPlayer;
    std::string killerScript;
    std::string survivorScript;
    // The battle result scene's address.
    std::string resultScene;
    // Held for the context, whose unlock steps place copies of it.
    std::shared_ptr<Platform::Core::GameObject> autoUnlockerTemplate;

    BattleTutorialScene();
    ~BattleTutorialScene() override;

    void Inject(Platform::DI::DiContainer& container) override;

    bool HistoryBackEnabled() const override { return false; }

    // The token in use, once the preload took it.
    const std::shared_ptr<BattleTutorialSceneToken>& TutorialToken() const { return token_; }
    // The network of this tutorial while it lives.
    Network::OrvikNetwork* Network() const;
    Orvik::AssetLoader& AssetLoader() { return *assetLoader_; }
    // One value once the starter reports the server started, or its failure; replayed.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnServerStarted() const { return onServerStarted_; }

    Platform::Async::Task<> StartServer(Network::OrvikServer* server);
    Platform::Async::Task<> GoResult(SharedModels::BattleResult result);
    Platform::Async::Task<> GoToHome();
    void Retire();
    // The notice for the session state at a shut-down, then home; nothing once the tutorial finished.
    void HandleShutdown(Network::OrvikNetworkState state);

protected:
    Platform::Async::Task<> Preload() override;
    void SceneReady() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> LoadScript();
    void AssignCharacter(Network::NetworkPlayer* player);
    void FailStart();
    std::string Localized(std::int32_t key) const;
    static Network::OrvikNetwork* FindNetwork();

    Platform::Scenes::SceneReference homeSceneAssetReference_;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController_;
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository_;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository_;
    std::shared_ptr<MasterData::StageMasterDataRepository> stageMasterDataRepository_;
    std::shared_ptr<StringTable> stringTable_;
    std::unique_ptr<Orvik::AssetLoader> assetLoader_;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onServerStarted_;
    std::shared_ptr<BattleTutorialSceneToken> token_;
    Platform::Core::Ref<Network::OrvikNetwork> network_;
    Platform::Core::Ref<Network::OrvikServer> server_;
    std::shared_ptr<const MasterData::StageMasterData> stageMasterData_;
    std::shared_ptr<const MasterData::CharacterMasterData> killerMasterData_;
    std::shared_ptr<const MasterData::CharacterMasterData> survivorMasterData_;
    std::shared_ptr<const MasterData::CharacterSkinMasterData> killerSkin_;
    std::shared_ptr<const MasterData::CharacterSkinMasterData> survivorSkin_;
    std::string roomId_;
    bool starterAdded_ = false;
    bool leaving_ = false;
    bool goingToResult_ = false;
    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Tutorial
