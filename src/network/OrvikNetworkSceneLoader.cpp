/*
 * Moves a peer between its scenes through App, passing a token with what the next scene needs.
 * LoadStage runs the stage sequence inside one transition: LoadStageInternal opens the in-game
 * scene, registers the placed network objects and tells the session, after which the steps wait
 * for the game server. The network is held by a Ref and looked up again after waits, because it
 * can go while a task is suspended. Losing it then ends the load as a cancellation, whereas
 * calling the inner steps without a started network is a logic error.
 */
#include "src/network/OrvikNetworkSceneLoader.h"

#include <functional>
#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "platform/scenes/SceneManager.h"
#include "src/app/App.h"
#include "src/matchmaking/BattleMatchMakingRoomSceneToken.h"
#include "src/network/LoadInGameSceneToken.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkSceneManager.h"
#include "src/network/StageScenes.h"
#include "src/ui/LoadingBarrierScope.h"

namespace Orvik::Network {

using Platform::Async::Task;

OrvikNetworkSceneLoader::OrvikNetworkSceneLoader(OrvikNetwork* network) : network_(network) {}

OrvikNetwork* OrvikNetworkSceneLoader::Network() const { return network_.get(); }

void OrvikNetworkSceneLoader::LoadRoom(std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> matchMakingSession) {
    auto token = std::make_shared<BattleMatchMakingRoomSceneToken>(
        BattleMatchMakingRoomUIArg(std::move(matchMakingSession), Platform::Core::Ref<OrvikNetwork>(network_)));
    // Forget detaches the load, so the caller continues before the room is open.
    App::LoadMainScene(std::string(MatchMakingRoomScenePath), TransitionType::Dissolve, token).Forget();
}

namespace {

// The parameters are taken by value so that they live in the coroutine's own frame across its
// waits.
Task<> LoadStageSteps(std::shared_ptr<OrvikNetworkSceneLoader> loader, Platform::Core::Ref<OrvikNetwork> network, std::string stageId,
                      std::int32_t variation) {
    {
        // The block ends this message's scope before the next message opens.
        UI::LoadingBarrierScope loading("ステージをロードしています...");
        auto load = loader->LoadStageInternal(stageId, variation);
        co_await load;
    }
    {
        UI::LoadingBarrierScope waiting("サーバを待機しています...");
        // Looked up after the load, during which the network may have shut down.
        auto* session = network ? network->Session() : nullptr;
        if (!network || !session) throw Platform::Async::OperationCanceledException();
        // The token ends the wait if the network is destroyed before the server reports ready.
        auto ready = session->OnGameServerReady().FirstAsTask(Platform::Async::GetCancellationTokenOnDestroy(network.get()));
        co_await ready;
    }
    // Holds the transition for one more second after the waiting message has closed.
    auto settle = Platform::Async::Delay(1.0);
    co_await settle;
}

}  // namespace

Task<> OrvikNetworkSceneLoader::LoadStage(std::string stageId, std::int32_t variation) {
    auto* network = Network();
    if (!network) throw Platform::Async::OperationCanceledException();
    Platform::Core::Ref<OrvikNetwork> ref(network);
    // The steps keep this loader alive, whatever becomes of its network meanwhile.
    auto self = shared_from_this();
    auto transit = App::Transit(TransitionType::Blood, [self, ref, stageId, variation]() {
        return LoadStageSteps(self, ref, stageId, variation);
    });
    co_await transit;
}

Task<> OrvikNetworkSceneLoader::LoadStageInternal(std::string stageId, std::int32_t variation) {
    auto* network = Network();
    auto* runner = network ? network->Runner() : nullptr;
    auto* session = network ? network->Session() : nullptr;
    if (!runner || !session) throw std::logic_error("The stage is loaded on a started network only");
    // A Ref reads as empty once the session is destroyed; the raw pointer could not be checked
    // after the waits below.
    Platform::Core::Ref<NetworkSession> sessionRef(session);
    runner->InvokeSceneLoadStart();
    auto token = std::make_shared<LoadInGameSceneToken>(InGameStageInfo(std::move(stageId), variation));
    auto load = App::LoadMainSceneWithNoTransition(std::make_shared<const Platform::Assets::RuntimeKey>(InGameScenePath), token);
    co_await load;
    // Lets a frame pass in the new scene before its objects are collected.
    co_await Platform::Async::NextFrame();
    {
        UI::LoadingBarrierScope building("ステージを構築しています...");
        auto registering = RegisterPlacedObject();
        co_await registering;
    }
    // A lost session cancels the load, while a lost runner merely skips its load-done call. The
    // runner hears of the finished load before the session does.
    auto* current = sessionRef.get();
    if (!current) throw Platform::Async::OperationCanceledException();
    if (auto* live = Network(); live && live->Runner()) live->Runner()->InvokeSceneLoadDone();
    current->NotifyStageLoaded();
}

Task<> OrvikNetworkSceneLoader::RegisterPlacedObject() {
    auto* network = Network();
    auto* manager = network ? network->SceneObjectProvider() : nullptr;
    if (!manager) throw std::logic_error("Placed objects are registered on a started network only");
    std::vector<Platform::Realtime::NetworkObject*> placed;
    const std::string prefix = StageScenePrefix;
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects()) {
        if (go->IsDestroyRequested()) continue;
        auto* object = go->GetComponent<Platform::Realtime::NetworkObject>();
        if (!object) continue;
        // rfind with position 0 tests the start alone: "Assets/Orvik/Assets/Stages/A.scene"
        // matches at 0, while an address with the prefix further in does not.
        auto address = Platform::Scenes::SceneManager::AddressOf(go->scene());
        // The shipped stages are addressed by their master data; test stages live under the prefix.
        if (address && (address->rfind(prefix, 0) == 0 || StageScenes::IsStageScene(*address))) placed.push_back(object);
    }
    auto registering = manager->RegisterPlacedObjects(std::move(placed));
    co_await registering;
}

}  // namespace Orvik::Network
