#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/data/PlayerRole.h"
#include "src/network/IServerComponent.h"

namespace Orvik::Network {
class OrvikGameServer;
class OrvikNetwork;
}  // namespace Orvik::Network

namespace Orvik::Tutorial {

// The host's start of a battle tutorial in place of the matchmade start: the stage loaded and
// built on this device, the game server, the taught side's script once the local player controls a
// character, the killer's active skill kept loaded, and the game start. A start-up that fails ends
// OnServerStarted with that failure, so the scene is not left waiting behind its overlay.
class OrvikGameTutorialStarterServer : public Network::IServerComponent {
public:
    static constexpr const char* LoadingStageText = "ステージをロードしています...";
    static constexpr const char* BuildingEnvironmentText = "Build Environment";
    static constexpr const char* BuildingStageText = "ステージを構築しています...";

    OrvikGameTutorialStarterServer(Platform::Assets::AssetReference stageAssetReference, SharedModels::PlayerRole playerRole);
    ~OrvikGameTutorialStarterServer() override;

    const Platform::Assets::AssetReference& StageAssetReference() const { return stageAssetReference_; }
    SharedModels::PlayerRole PlayerRole() const { return playerRole_; }
    // One value and completion once started, or the start-up's failure; replayed to late subscribers.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnServerStarted() const { return onServerStarted_; }

    Platform::Async::Task<> OnStart(Network::OrvikServer& server) override;
    void FixedUpdate() override {}
    void OnCharacterAdd(Network::AbstractNetworkCharacter*) override {}
    void OnCharacterRemove(Network::AbstractNetworkCharacter*) override {}
    void Dispose() override;

private:
    Platform::Async::Task<> Start(Network::OrvikServer& server);
    Platform::Async::Task<> LoadStage(Network::OrvikNetwork& network);
    Platform::Async::Task<> BuildWorld();
    Platform::Async::Task<> WaitForLocalPlayerReady();
    void StartAutoReloadKillerSkill();

    Platform::Async::CancellationTokenSource cts_;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onServerStarted_;
    Platform::Assets::AssetReference stageAssetReference_;
    SharedModels::PlayerRole playerRole_;
    bool disposed_ = false;
};

}  // namespace Orvik::Tutorial
