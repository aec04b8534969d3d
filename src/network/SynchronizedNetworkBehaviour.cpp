/*
 * Each spawned peer reports its own player to the state authority, which checks the sender and
 * announces the player to all. Every peer appends announced players to a list and emits their ids,
 * so OnInitialized can answer from the list for the past and from the subject for the future.
 */
#include "src/network/SynchronizedNetworkBehaviour.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/realtime/NetworkRunner.h"

namespace Orvik::Network {

using Platform::Realtime::PlayerRef;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

const OrvikLogger& SynchronizedNetworkBehaviour::Logger() const {
    if (!logger_) logger_ = std::make_unique<OrvikLogger>(this);
    return *logger_;
}

void SynchronizedNetworkBehaviour::Spawned() {
    auto* runner = Runner();
    // A server of its own has no player to report.
    if (runner && runner->LocalPlayer().IsValid()) RPC_C2S_NotifyInitialized(runner->LocalPlayer());
}

Observable<Unit> SynchronizedNetworkBehaviour::OnInitialized(std::int32_t playerId) const {
    auto ref = PlayerRef::FromIndex(playerId);
    // The list holds PlayerRef values while the subject emits plain ids, so playerId is converted
    // here but compared unconverted in the filter below.
    if (std::find(initializedPlayerIds_.begin(), initializedPlayerIds_.end(), ref) != initializedPlayerIds_.end()) {
        return Observable<Unit>::Return(Unit{});
    }
    return onInitialized_.Where([playerId](std::int32_t id) { return id == playerId; }).AsUnitObservable();
}

void SynchronizedNetworkBehaviour::Synchronize(PlayerRef targetPlayer) {
    Logger().Log("Start Synchronize with the server");
    RPC_S2C_SynchronizePlayers(targetPlayer, initializedPlayerIds_);
}

void SynchronizedNetworkBehaviour::OnNotifyInitialized(const Platform::Realtime::RpcInfo& info, PlayerRef playerId) {
    // A peer reports for its own player only.
    if (playerId != info.Source) {
        Platform::Core::Debug::LogWarning("RPC_C2S_NotifyInitialized for " + playerId.ToString() + " from " +
                                              info.Source.ToString() + " was ignored",
                                          this);
        return;
    }
    Logger().Log("RPC_C2S_NotifyInitialized " + playerId.ToString());
    RPC_S2C_OnInitialized(playerId);
}

void SynchronizedNetworkBehaviour::OnAnnounced(PlayerRef playerId) {
    Logger().Log("RPC_S2C_OnInitialized " + playerId.ToString());
    // The list grows before the subject emits, so a subscriber that calls OnInitialized from its
    // handler already finds this player. Nothing filters repeats: a second announcement adds and
    // emits again.
    initializedPlayerIds_.push_back(playerId);
    onInitialized_.OnNext(playerId.PlayerId());
}

void SynchronizedNetworkBehaviour::OnSynchronizePlayers(PlayerRef targetPlayer, std::vector<PlayerRef> value) {
    Logger().Log("RPC_S2C_SynchronizePlayers " + targetPlayer.ToString());
    // The received list replaces the local one instead of merging with it, and nothing is emitted;
    // onInitialized_ fires only in OnAnnounced.
    initializedPlayerIds_ = std::move(value);
}

}  // namespace Orvik::Network
