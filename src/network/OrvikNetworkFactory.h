#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/addressable/AssetLoader.h"
#include "src/behaviour/SingletonBehaviour.h"
#include "src/network/RoomRequest.h"

namespace Orvik::Network {

class OrvikNetwork;

// Where matchmaking connects a found match: it makes the network object and creates the room as
// host or joins it as client.
class OrvikNetworkFactory : public SingletonBehaviour<OrvikNetworkFactory> {
public:
    // The network template's address.
    static constexpr const char* Path = "Assets/Orvik/Network/OrvikNetwork.prefab";
    // A client that has not joined by then is shut down; fixed, not a setting.
    static constexpr double JoinTimeoutSeconds = 30.0;

    // Creates the room when the match says this peer is its host, else joins it.
    static Platform::Async::Task<OrvikNetwork*> ConnectToRoom(std::shared_ptr<const RoomRequest> request);
    static Platform::Async::Task<OrvikNetwork*> Create();
    static Platform::Async::Task<OrvikNetwork*> CreateRoom(std::shared_ptr<const RoomRequest> request);
    static Platform::Async::Task<OrvikNetwork*> JoinRoom(std::shared_ptr<const RoomRequest> request);

    Orvik::AssetLoader& AssetLoader();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Platform::Async::Task<OrvikNetwork*> CreateWith(OrvikNetworkFactory* factory);

    std::unique_ptr<Orvik::AssetLoader> assetLoader_;
};

}  // namespace Orvik::Network
