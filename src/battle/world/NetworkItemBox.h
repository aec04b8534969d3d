#pragma once
#include <cstdint>

#include "platform/reactive/Disposables.h"
#include "platform/realtime/Networked.h"
#include "platform/realtime/Rpc.h"
#include "src/network/AbstractOrvikNetworkBehaviour.h"

namespace Orvik::Battle {

class ItemBoxBehaviour;

// The replicated twin of an item box placed in the stage: the host writes the box's opened flag and
// progress, the other peers feed them back into their own box.
class NetworkItemBox : public Network::AbstractOrvikNetworkBehaviour {
public:
    NetworkItemBox() = default;
    NetworkItemBox(const NetworkItemBox& other) : AbstractOrvikNetworkBehaviour(other), itemBox(other.itemBox) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The box on the same object when not set.
    ItemBoxBehaviour* itemBox = nullptr;
    ItemBoxBehaviour* ItemBox() const;
    float Progress() const;

    // Host: the unboxing sound starts / stops on every peer.
    void StartUnpacking() { RPC_S2C_StartUnboxing(); }
    void FinishUnpacking() { RPC_S2C_FinishUnboxing(); }

    Platform::Realtime::Networked<bool> Unlocked{this, "Unlocked", false, &NetworkItemBox::OnUnlockedChanged};
    Platform::Realtime::Networked<std::int32_t> ProgressValue{this, "Progress", 0, &NetworkItemBox::OnProgressChanged};

    using Sources = Platform::Realtime::RpcSources;
    using Targets = Platform::Realtime::RpcTargets;
    Platform::Realtime::Rpc<> RPC_S2C_StartUnboxing{this, "RPC_S2C_StartUnboxing", Sources::StateAuthority, Targets::All,
                                                    &NetworkItemBox::OnStartUnboxing};
    Platform::Realtime::Rpc<> RPC_S2C_FinishUnboxing{this, "RPC_S2C_FinishUnboxing", Sources::StateAuthority,
                                                     Targets::All, &NetworkItemBox::OnFinishUnboxing};

    void Spawned() override;
    void Despawned(Platform::Realtime::NetworkRunner& runner, bool hasState) override;

protected:
    void OnDestroy() override;

private:
    void OnUnlockedChanged();
    void OnProgressChanged();
    void OnStartUnboxing();
    void OnFinishUnboxing();

    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Battle
