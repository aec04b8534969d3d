/*
 * Gives empty bodies to the runner's notices so that a bench can derive from this class and write
 * only OnInput. The class keeps no state, so one object per runner is needed only if the derived
 * class adds some. OnInput has no body here.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/realtime/INetworkRunnerCallbacks.h"

namespace Bench {

// Runner callbacks for a bench that only feeds input: every other notice is ignored.
class InputOnlyCallbacks : public Platform::Realtime::INetworkRunnerCallbacks {
public:
    using NetworkRunner = Platform::Realtime::NetworkRunner;
    using PlayerRef = Platform::Realtime::PlayerRef;
    using ShutdownReason = Platform::Realtime::ShutdownReason;

    void OnPlayerJoined(NetworkRunner&, PlayerRef) override {}
    void OnPlayerLeft(NetworkRunner&, PlayerRef) override {}
    // Leaves the input object untouched, so a missing input is not replaced by an older or neutral
    // one here.
    void OnInputMissing(NetworkRunner&, PlayerRef, Platform::Realtime::NetworkInput&) override {}
    // The reason is dropped, so a bench has to notice a stopped session by other means.
    void OnShutdown(NetworkRunner&, ShutdownReason) override {}
    void OnConnectedToServer(NetworkRunner&) override {}
    void OnDisconnectedFromServer(NetworkRunner&, ShutdownReason) override {}
    // Neither accepts nor refuses the request; it makes no call on it.
    void OnConnectRequest(NetworkRunner&, Platform::Realtime::NetworkConnectRequest&, const std::vector<std::uint8_t>&) override {}
    void OnConnectFailed(NetworkRunner&, const std::string&, ShutdownReason) override {}
    void OnUserSimulationMessage(NetworkRunner&, const std::vector<std::uint8_t>&) override {}
    void OnSessionListUpdated(NetworkRunner&, const std::vector<std::string>&) override {}
    void OnCustomAuthenticationResponse(NetworkRunner&, const std::map<std::string, std::string>&) override {}
    void OnHostMigration(NetworkRunner&) override {}
    void OnReliableDataReceived(NetworkRunner&, PlayerRef, const std::vector<std::uint8_t>&) override {}
    void OnSceneLoadDone(NetworkRunner&) override {}
    void OnSceneLoadStart(NetworkRunner&) override {}
};

}  // namespace Bench
