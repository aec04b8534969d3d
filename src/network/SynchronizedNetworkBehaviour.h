#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/realtime/NetworkBehaviour.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/Rpc.h"
#include "src/settings/OrvikLogger.h"

namespace Orvik::Network {

// A network behaviour whose host learns, player by player, when a peer's copy has come alive: each
// peer reports it once spawned, the host announces each report to all, every peer keeps the list,
// and the host can bring a newly joined peer's list up to date.
class SynchronizedNetworkBehaviour : public Platform::Realtime::NetworkBehaviour {
public:
    // Emits (and completes) at once when that player was already announced; otherwise emits on every
    // later announcement of it and never completes.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnInitialized(std::int32_t playerId) const;
    // Host: sends the target the announced players.
    virtual void Synchronize(Platform::Realtime::PlayerRef targetPlayer);

    const std::vector<Platform::Realtime::PlayerRef>& InitializedPlayerIds() const { return initializedPlayerIds_; }

    void Spawned() override;

protected:
    SynchronizedNetworkBehaviour() = default;
    SynchronizedNetworkBehaviour(const SynchronizedNetworkBehaviour& other) : NetworkBehaviour(other) {}

    const OrvikLogger& Logger() const;

public:
    Platform::Realtime::Rpc<Platform::Realtime::PlayerRef> RPC_C2S_NotifyInitialized{
        this, "RPC_C2S_NotifyInitialized", Platform::Realtime::RpcSources::All,
        Platform::Realtime::RpcTargets::StateAuthority, &SynchronizedNetworkBehaviour::OnNotifyInitialized};
    Platform::Realtime::Rpc<Platform::Realtime::PlayerRef> RPC_S2C_OnInitialized{
        this, "RPC_S2C_OnInitialized", Platform::Realtime::RpcSources::StateAuthority,
        Platform::Realtime::RpcTargets::All, &SynchronizedNetworkBehaviour::OnAnnounced};
    Platform::Realtime::Rpc<Platform::Realtime::PlayerRef, std::vector<Platform::Realtime::PlayerRef>>
        RPC_S2C_SynchronizePlayers{this, "RPC_S2C_SynchronizePlayers", Platform::Realtime::RpcSources::StateAuthority,
                                   Platform::Realtime::RpcTargets::Player, &SynchronizedNetworkBehaviour::OnSynchronizePlayers};

private:
    void OnNotifyInitialized(const Platform::Realtime::RpcInfo& info, Platform::Realtime::PlayerRef playerId);
    void OnAnnounced(Platform::Realtime::PlayerRef playerId);
    void OnSynchronizePlayers(Platform::Realtime::PlayerRef targetPlayer, std::vector<Platform::Realtime::PlayerRef> value);

    mutable std::unique_ptr<OrvikLogger> logger_;
    std::vector<Platform::Realtime::PlayerRef> initializedPlayerIds_;
    Platform::Reactive::Subject<std::int32_t> onInitialized_;
};

}  // namespace Orvik::Network
