#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/ShutdownReason.h"

namespace Platform::Realtime {

class NetworkInput;
class NetworkRunner;

// A client asking the host to join; the callback accepts or refuses it (neither: accepted). The
// client's authentication has been checked before the host sees the request.
class NetworkConnectRequest {
public:
    NetworkConnectRequest(std::string remoteAddress, std::string userId)
        : remoteAddress_(std::move(remoteAddress)), userId_(std::move(userId)) {}

    void Accept() { decision_ = Decision::Accepted; }
    void Refuse() { decision_ = Decision::Refused; }
    bool IsRefused() const { return decision_ == Decision::Refused; }

    const std::string& RemoteAddress() const { return remoteAddress_; }
    // The user id the host verified for this client.
    const std::string& UserId() const { return userId_; }
    std::string ToString() const { return "ConnectRequest(" + remoteAddress_ + ")"; }

private:
    enum class Decision { Undecided, Accepted, Refused };
    std::string remoteAddress_;
    std::string userId_;
    Decision decision_ = Decision::Undecided;
};

// What the runner tells its callback targets: every component of the runner's object that
// implements this, and those added with AddCallbacks. All run on the main thread, from the
// runner's ticks unless noted.
class INetworkRunnerCallbacks {
public:
    virtual ~INetworkRunnerCallbacks() = default;

    // Every peer hears of every player, its own included; on the state authority these drive the
    // session, on clients they are notices.
    virtual void OnPlayerJoined(NetworkRunner& runner, PlayerRef player) = 0;
    virtual void OnPlayerLeft(NetworkRunner& runner, PlayerRef player) = 0;
    // Asked once a tick for this peer's input (only while the runner provides input).
    virtual void OnInput(NetworkRunner& runner, NetworkInput& input) = 0;
    // On the state authority: a player's input for this tick has not arrived.
    virtual void OnInputMissing(NetworkRunner& runner, PlayerRef player, NetworkInput& input) = 0;
    virtual void OnShutdown(NetworkRunner& runner, ShutdownReason reason) = 0;
    virtual void OnConnectedToServer(NetworkRunner& runner) = 0;
    virtual void OnDisconnectedFromServer(NetworkRunner& runner, ShutdownReason reason) = 0;
    virtual void OnConnectRequest(NetworkRunner& runner, NetworkConnectRequest& request,
                                  const std::vector<std::uint8_t>& token) = 0;
    virtual void OnConnectFailed(NetworkRunner& runner, const std::string& remoteAddress, ShutdownReason reason) = 0;
    virtual void OnUserSimulationMessage(NetworkRunner& runner, const std::vector<std::uint8_t>& message) = 0;
    virtual void OnSessionListUpdated(NetworkRunner& runner, const std::vector<std::string>& sessions) = 0;
    virtual void OnCustomAuthenticationResponse(NetworkRunner& runner,
                                                const std::map<std::string, std::string>& data) = 0;
    virtual void OnHostMigration(NetworkRunner& runner) = 0;
    virtual void OnReliableDataReceived(NetworkRunner& runner, PlayerRef player,
                                        const std::vector<std::uint8_t>& data) = 0;
    // Raised by the scene manager's loads (NetworkRunner::InvokeSceneLoadStart/Done).
    virtual void OnSceneLoadDone(NetworkRunner& runner) = 0;
    virtual void OnSceneLoadStart(NetworkRunner& runner) = 0;
};

}  // namespace Platform::Realtime
