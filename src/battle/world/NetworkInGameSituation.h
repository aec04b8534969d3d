#pragma once
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/realtime/Networked.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/Rpc.h"
#include "src/battle/world/GameState.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/SpawnNotices.h"
#include "src/network/AbstractOrvikNetworkBehaviour.h"

// The replicated state refuses numbers it does not name.
template <>
struct Platform::Realtime::NetworkEnumBounds<Orvik::Battle::GameState> {
    static constexpr bool Bounded = true;
    static constexpr std::int32_t Min = 0;
    static constexpr std::int32_t Max = 3;
};

namespace Orvik::Battle {


// The network object of the battle situation, spawned once per battle by the host. The host tells
// the clients when the battle starts and how it is set, and replicates its state; each peer
// reports that its copy exists.
class NetworkInGameSituation : public Network::AbstractOrvikNetworkBehaviour {
public:
    using PlayerRef = Platform::Realtime::PlayerRef;

    static constexpr const char* TemplateAddress = "Assets/Orvik/Network/NetworkInGameSituation.prefab";
    // The template: this behaviour and its situation on one network object.
    static void RegisterTemplate();
    static void UnregisterTemplate();

    NetworkInGameSituation() = default;
    NetworkInGameSituation(const NetworkInGameSituation& other);

    // The situation on the same object (set in the template).
    Platform::Core::Ref<Battle::InGameSituation> inGameSituation;
    Battle::InGameSituation* InGameSituation() const { return inGameSituation.get(); }
    // Host: the peers whose copy exists, each once, as the realtime layer verified the sender;
    // replayed to late subscribers.
    Platform::Reactive::Observable<PlayerRef> OnSpawned() const { return spawnNotices_.OnSpawned(); }

    // --- remote calls ---
    using Sources = Platform::Realtime::RpcSources;
    using Targets = Platform::Realtime::RpcTargets;
    using Info = Platform::Realtime::RpcInfo;

    Platform::Realtime::Rpc<PlayerRef> RPC_C2S_NotifySpawned{this, "RPC_C2S_NotifySpawned", Sources::All,
                                                             Targets::StateAuthority,
                                                             &NetworkInGameSituation::OnNotifySpawned};
    Platform::Realtime::Rpc<> RPC_S2C_GameStart{this, "RPC_S2C_GameStart", Sources::StateAuthority, Targets::All,
                                                &NetworkInGameSituation::OnGameStart};
    Platform::Realtime::Rpc<std::int32_t> RPC_S2C_GameSet{this, "RPC_S2C_GameSet", Sources::StateAuthority, Targets::All,
                                                          &NetworkInGameSituation::OnGameSet};

    // The host's state; clients hand each change to their situation.
    Platform::Realtime::Networked<Battle::GameState> GameState{this, "GameState", Battle::GameState::Preparing,
                                                               &NetworkInGameSituation::S2C_OnGameStateChanged};

    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Spawned() override;
    void Despawned(Platform::Realtime::NetworkRunner& runner, bool hasState) override;

protected:
    void OnDestroy() override;

private:
    void OnNotifySpawned(const Info& info, PlayerRef player);
    void OnGameStart();
    void OnGameSet(std::int32_t result);
    void S2C_OnGameStateChanged();

    SpawnNotices spawnNotices_;
    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Battle
