/*
 * Turns runner callbacks into plain data that a test can check afterwards. RecordingCallbacks
 * writes into a CallbackRecord held by shared pointer; whoever copies that pointer can read on
 * after the component is destroyed. Control also flows the other way: the record's input function
 * and its refuseConnections flag decide what two of the callbacks do.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/realtime/INetworkRunnerCallbacks.h"
#include "platform/realtime/NetworkInput.h"

namespace Orvik::Testing {

// The runner callbacks one peer heard, in order; it outlives the runner's object.
struct CallbackRecord {
    using PlayerRef = Platform::Realtime::PlayerRef;
    using ShutdownReason = Platform::Realtime::ShutdownReason;

    std::vector<PlayerRef> joined;
    std::vector<PlayerRef> left;
    // Empty until the callback comes; a second call would overwrite the first reason.
    std::optional<ShutdownReason> shutdown;
    std::optional<ShutdownReason> disconnected;
    std::vector<ShutdownReason> connectFailed;
    std::vector<PlayerRef> inputMissing;
    std::vector<std::vector<std::uint8_t>> connectTokens;
    int connected = 0;
    int sceneLoadStarts = 0;
    int sceneLoadDones = 0;
    // What OnInput sets; none: no input.
    std::function<void(Platform::Realtime::NetworkInput&)> input;
    // Read at each connection request, so a test can switch it during a session.
    bool refuseConnections = false;
};

class RecordingCallbacks : public Platform::Core::Behaviour, public Platform::Realtime::INetworkRunnerCallbacks {
public:
    using PlayerRef = Platform::Realtime::PlayerRef;
    using ShutdownReason = Platform::Realtime::ShutdownReason;
    using NetworkRunner = Platform::Realtime::NetworkRunner;

    std::shared_ptr<CallbackRecord> record = std::make_shared<CallbackRecord>();

    void OnPlayerJoined(NetworkRunner&, PlayerRef player) override { record->joined.push_back(player); }
    void OnPlayerLeft(NetworkRunner&, PlayerRef player) override { record->left.push_back(player); }
    // The check matters because calling an empty std::function throws.
    void OnInput(NetworkRunner&, Platform::Realtime::NetworkInput& in) override {
        if (record->input) record->input(in);
    }
    // Notes who lacked input and leaves the input argument untouched.
    void OnInputMissing(NetworkRunner&, PlayerRef player, Platform::Realtime::NetworkInput&) override {
        record->inputMissing.push_back(player);
    }
    void OnShutdown(NetworkRunner&, ShutdownReason reason) override { record->shutdown = reason; }
    void OnConnectedToServer(NetworkRunner&) override { ++record->connected; }
    void OnDisconnectedFromServer(NetworkRunner&, ShutdownReason reason) override { record->disconnected = reason; }
    void OnConnectRequest(NetworkRunner&, Platform::Realtime::NetworkConnectRequest& request,
                          const std::vector<std::uint8_t>& token) override {
        // Stored before the refusal, so refused requests leave their token as well.
        record->connectTokens.push_back(token);
        if (record->refuseConnections) request.Refuse();
    }
    void OnConnectFailed(NetworkRunner&, const std::string&, ShutdownReason reason) override {
        record->connectFailed.push_back(reason);
    }
    // The interface's callbacks with empty bodies leave no trace in the record; a test that needs
    // one must add a field for it.
    void OnUserSimulationMessage(NetworkRunner&, const std::vector<std::uint8_t>&) override {}
    void OnSessionListUpdated(NetworkRunner&, const std::vector<std::string>&) override {}
    void OnCustomAuthenticationResponse(NetworkRunner&, const std::map<std::string, std::string>&) override {}
    void OnHostMigration(NetworkRunner&) override {}
    void OnReliableDataReceived(NetworkRunner&, PlayerRef, const std::vector<std::uint8_t>&) override {}
    void OnSceneLoadDone(NetworkRunner&) override { ++record->sceneLoadDones; }
    void OnSceneLoadStart(NetworkRunner&) override { ++record->sceneLoadStarts; }
};

}  // namespace Orvik::Testing
