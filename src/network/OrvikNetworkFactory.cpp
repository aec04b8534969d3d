/*
 * Makes network objects from the template and starts them as host or client. ConnectToRoom picks
 * the role from the match; both roles create the object through CreateWith, name it and await its
 * StartGame. A host's network comes from the shared factory instance, while a client's comes from
 * a factory made for it and parented under it. Only joining has a time limit.
 */
#include "src/network/OrvikNetworkFactory.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/FrameObservables.h"
#include "platform/realtime/GameMode.h"
#include "src/app/App.h"
#include "src/behaviour/SceneObjectUtils.h"
#include "src/network/NetworkExceptions.h"
#include "src/network/OrvikNetwork.h"

namespace Orvik::Network {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Realtime::GameMode;

// The factory outlives scene changes but not the application's own end.
void OrvikNetworkFactory::Awake() {
    AssetLoader();
    DontDestroyOnLoad(gameObject());
    App::EndWithApp(gameObject());
}

void OrvikNetworkFactory::OnDestroy() {
    if (assetLoader_) assetLoader_->Dispose();
}

Orvik::AssetLoader& OrvikNetworkFactory::AssetLoader() {
    if (!assetLoader_) assetLoader_ = std::make_unique<Orvik::AssetLoader>();
    return *assetLoader_;
}

// The request must carry a match, as its host flag is read without a null check.
Task<OrvikNetwork*> OrvikNetworkFactory::ConnectToRoom(std::shared_ptr<const RoomRequest> request) {
    if (!request) throw std::invalid_argument("ConnectToRoom needs a room request");
    if (request->MatchMakingSession()->IsHost()) {
        auto created = CreateRoom(request);
        co_return co_await created;
    }
    auto joined = JoinRoom(request);
    co_return co_await joined;
}

Task<OrvikNetwork*> OrvikNetworkFactory::Create() { return CreateWith(Instance()); }

// The factory is a parameter because the loader that made the object must also be the one to
// release it.
Task<OrvikNetwork*> OrvikNetworkFactory::CreateWith(OrvikNetworkFactory* factory) {
    Ref<OrvikNetworkFactory> factoryRef(factory);
    auto pending = factory->AssetLoader().InstantiateByRuntimeKeyAsync(Platform::Assets::RuntimeKey(Path));
    auto* go = co_await pending;
    auto* network = go ? go->GetComponent<OrvikNetwork>() : nullptr;
    if (!network) throw OrvikNetworkException(std::string("The network template ") + Path + " made no OrvikNetwork");
    // The loader keeps the instantiation handle, and with it the object's memory, until it is given
    // back: a network that shuts down gives it back at once, not when the application goes.
    go->transform()->AddDestroyCallback([factoryRef, go] {
        if (auto* live = factoryRef.get()) live->AssetLoader().Destroy(go);
    });
    co_return network;
}

// If the start fails, StartGame has already shut the network down, so the exception simply passes
// through.
Task<OrvikNetwork*> OrvikNetworkFactory::CreateRoom(std::shared_ptr<const RoomRequest> request) {
    auto creating = Create();
    auto* network = co_await creating;
    network->gameObject()->SetName("Orvik Network - Host");
    auto start = network->StartGame(GameMode::Host, request);
    co_await start;
    co_return network;
}

Task<OrvikNetwork*> OrvikNetworkFactory::JoinRoom(std::shared_ptr<const RoomRequest> request) {
    // A client's network has a factory of its own, which goes with it and gives back only this
    // network's handle: the shared one also made the networks of any other session of this process.
    auto* factory = SceneObjectUtils::Instantiate<OrvikNetworkFactory>();
    Ref<OrvikNetworkFactory> factoryRef(factory);
    OrvikNetwork* network = nullptr;
    try {
        auto creating = CreateWith(factory);
        network = co_await creating;
    } catch (...) {
        // The factory is not yet parented to a network, so nothing else would remove it.
        if (auto* live = factoryRef.get()) Destroy(live->gameObject());
        throw;
    }
    network->gameObject()->SetName("Orvik Network - Client");
    if (!factoryRef) throw Platform::Async::OperationCanceledException();
    // From here on the factory goes with the network and needs no cleanup of its own.
    factory->transform()->SetParent(network->transform(), false);

    Ref<OrvikNetwork> ref(network);
    // The limit covers StartGame only: if creating the object takes 5 seconds, the join may end up
    // to 35 seconds after the call. On expiry Shutdown cancels the pending start, so the caller
    // gets OperationCanceledException, and the log line is what tells a timeout from another
    // shutdown.
    auto timer = Platform::Reactive::Timer(JoinTimeoutSeconds).Subscribe([ref](long) {
        Platform::Core::Debug::LogError("Connect to room. Timeout");
        if (auto* live = ref.get()) live->Shutdown();
    });
    Platform::Reactive::AddTo(timer, network);
    Platform::Reactive::AddTo(timer, factory);
    try {
        auto start = network->StartGame(GameMode::Client, request);
        co_await start;
    } catch (...) {
        // Stops a late timeout from being logged for a join that has already failed.
        timer->Dispose();
        throw;
    }
    // Without this, a network that joined in time would still be shut down when the 30 seconds ran
    // out.
    timer->Dispose();
    co_return network;
}

}  // namespace Orvik::Network
