#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/realtime/GameMode.h"
#include "platform/realtime/INetworkRunnerCallbacks.h"
#include "src/addressable/AssetLoader.h"
#include "src/network/RoomRequest.h"
#include "src/settings/OrvikLogger.h"

namespace Platform::Realtime {
class NetworkRunner;
}

namespace Orvik::Network {

class NetworkSession;
class OrvikServer;
class OrvikNetworkSceneLoader;
class OrvikNetworkSceneManager;

// One peer's part in one battle session: owns the realtime runner on its own object, starts it in a
// game mode with the backend's realtime token, creates the host-side server where the mode has one,
// waits for the session object and wires its scene requests to the scene loader, and shuts it all
// down again. The runner's callbacks come here.
class OrvikNetwork : public Platform::Core::Behaviour, public Platform::Realtime::INetworkRunnerCallbacks {
public:
    // The network whose runner finished initialising last; cleared when any network is destroyed.
    static OrvikNetwork* Current();

    OrvikNetwork();
    OrvikNetwork(const OrvikNetwork& other);  // a template's copy: its settings only
    ~OrvikNetwork() override;

    // Set by the debug tools for several clients in one process; read by network characters.
    bool IsMultipleClient = false;
    // Setting of the template: the server object's template.
    Platform::Assets::AssetReference serverTemplate;

    // Starts the runner (see the class note). Fails with RealtimeAuthenticationException when the
    // backend gives no token, with StartGameFailedException when the runner does not start, and
    // with OperationCanceledException when the network is shut down meanwhile; every failure shuts
    // the network down.
    Platform::Async::Task<> StartGame(Platform::Realtime::GameMode mode, std::shared_ptr<const Network::RoomRequest> request);
    // Ends the runner with the normal reason, destroys the server object and this network's object.
    void Shutdown();
    // The debug tools' switch between networks of one process: the next one with a local player.
    void SwitchContext();

    Orvik::AssetLoader& AssetLoader();
    OrvikNetworkSceneLoader* SceneLoader() const { return sceneLoader_.get(); }
    OrvikNetworkSceneManager* SceneObjectProvider() const;
    const std::shared_ptr<const Network::RoomRequest>& RoomRequest() const { return roomRequest_; }
    Platform::Realtime::NetworkRunner* Runner() const;
    OrvikServer* Server() const;
    // The session object of this runner, once it exists.
    NetworkSession* Session() const;
    bool IsServer() const { return Server() != nullptr; }
    bool IsCurrent() const { return Current() == this; }
    const std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession>& MatchMakingSession() const;
    // One value per runner shutdown; a later subscriber still gets it.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnShutdownAsObservable() const { return onShutdown_; }
    const OrvikLogger& Logger() const;

    // Runner callbacks.
    void OnPlayerJoined(Platform::Realtime::NetworkRunner& runner, Platform::Realtime::PlayerRef player) override;
    void OnPlayerLeft(Platform::Realtime::NetworkRunner& runner, Platform::Realtime::PlayerRef player) override;
    void OnInput(Platform::Realtime::NetworkRunner& runner, Platform::Realtime::NetworkInput& input) override;
    void OnInputMissing(Platform::Realtime::NetworkRunner&, Platform::Realtime::PlayerRef,
                        Platform::Realtime::NetworkInput&) override {}
    void OnShutdown(Platform::Realtime::NetworkRunner& runner, Platform::Realtime::ShutdownReason reason) override;
    void OnConnectedToServer(Platform::Realtime::NetworkRunner& runner) override;
    void OnDisconnectedFromServer(Platform::Realtime::NetworkRunner& runner, Platform::Realtime::ShutdownReason reason) override;
    void OnConnectRequest(Platform::Realtime::NetworkRunner& runner, Platform::Realtime::NetworkConnectRequest& request,
                          const std::vector<std::uint8_t>& token) override;
    void OnConnectFailed(Platform::Realtime::NetworkRunner& runner, const std::string& remoteAddress,
                         Platform::Realtime::ShutdownReason reason) override;
    void OnUserSimulationMessage(Platform::Realtime::NetworkRunner& runner, const std::vector<std::uint8_t>& message) override;
    void OnSessionListUpdated(Platform::Realtime::NetworkRunner& runner, const std::vector<std::string>& sessions) override;
    void OnCustomAuthenticationResponse(Platform::Realtime::NetworkRunner& runner,
                                        const std::map<std::string, std::string>& data) override;
    void OnHostMigration(Platform::Realtime::NetworkRunner& runner) override;
    void OnReliableDataReceived(Platform::Realtime::NetworkRunner& runner, Platform::Realtime::PlayerRef player,
                                const std::vector<std::uint8_t>& data) override;
    void OnSceneLoadDone(Platform::Realtime::NetworkRunner& runner) override;
    void OnSceneLoadStart(Platform::Realtime::NetworkRunner& runner) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override { hasFocus_ = focused; }

private:
    Platform::Async::Task<> StartServer();
    void WireSession(NetworkSession& session);
    void FailStart();

    std::unique_ptr<Orvik::AssetLoader> assetLoader_;
    std::shared_ptr<OrvikNetworkSceneLoader> sceneLoader_;
    Platform::Core::Ref<OrvikNetworkSceneManager> sceneObjectProvider_;
    std::shared_ptr<const Network::RoomRequest> roomRequest_;
    Platform::Core::Ref<Platform::Realtime::NetworkRunner> runner_;
    Platform::Core::Ref<OrvikServer> server_;
    mutable Platform::Core::Ref<NetworkSession> session_;
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onShutdown_;
    Platform::Async::CancellationTokenSource startCancellation_;
    bool contextSwitchPressed_ = false;
    bool hasFocus_ = true;
    mutable std::unique_ptr<OrvikLogger> logger_;
};

}  // namespace Orvik::Network
