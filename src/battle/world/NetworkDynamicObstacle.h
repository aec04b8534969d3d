#pragma once
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/Rpc.h"
#include "src/battle/world/SpawnNotices.h"
#include "src/network/AbstractOrvikNetworkBehaviour.h"

namespace Orvik::Battle {

class DynamicObstacleBehaviour;

// An obstacle a skill raises. Spawned by the host buried in the ground: every peer reports its
// copy, and once all have, the host sets it moving everywhere.
class NetworkDynamicObstacle : public Network::AbstractOrvikNetworkBehaviour {
public:
    using PlayerRef = Platform::Realtime::PlayerRef;
    static constexpr const char* TemplateAddress = "Assets/Orvik/Network/NetworkDynamicObstacle.prefab";

    NetworkDynamicObstacle() = default;
    NetworkDynamicObstacle(const NetworkDynamicObstacle& other) : AbstractOrvikNetworkBehaviour(other), behaviour(other.behaviour) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The obstacle on the same object when not set; a twin without one only keeps its flags.
    DynamicObstacleBehaviour* behaviour = nullptr;
    DynamicObstacleBehaviour* Obstacle() const;

    static void RegisterTemplate();
    static void UnregisterTemplate();

    bool Buried() const { return buried_; }
    bool Moving() const { return moving_; }
    Platform::Reactive::Observable<PlayerRef> OnSpawned() const { return spawnNotices_.OnSpawned(); }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnMoveStarted() const { return onMoveStarted_; }

    // Host: every peer's copy starts moving.
    void MoveStart() { RPC_S2C_MoveStart(); }

    using Sources = Platform::Realtime::RpcSources;
    using Targets = Platform::Realtime::RpcTargets;
    using Info = Platform::Realtime::RpcInfo;
    Platform::Realtime::Rpc<PlayerRef> RPC_C2S_NotifySpawned{
        this, "RPC_C2S_NotifySpawned", Sources::All, Targets::StateAuthority, &NetworkDynamicObstacle::OnNotifySpawned};
    Platform::Realtime::Rpc<> RPC_S2C_MoveStart{this, "RPC_S2C_MoveStart", Sources::StateAuthority, Targets::All,
                                                &NetworkDynamicObstacle::OnMoveStart};

    void Spawned() override;

private:
    void OnNotifySpawned(const Info& info, PlayerRef player);
    void OnMoveStart();

    bool buried_ = false;
    bool moving_ = false;
    SpawnNotices spawnNotices_;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onMoveStarted_;
};

}  // namespace Orvik::Battle
