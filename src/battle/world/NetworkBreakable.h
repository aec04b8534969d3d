#pragma once
#include <cstdint>

#include "platform/reactive/Disposables.h"
#include "platform/realtime/Networked.h"
#include "src/network/AbstractOrvikNetworkBehaviour.h"

namespace Orvik::Battle {

class BreakableBehaviour;

// The replicated twin of a breakable: the host writes the actual HP, the other peers follow it.
class NetworkBreakable : public Network::AbstractOrvikNetworkBehaviour {
public:
    NetworkBreakable() = default;
    NetworkBreakable(const NetworkBreakable& other) : AbstractOrvikNetworkBehaviour(other), breakable(other.breakable) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The breakable on the same object when not set.
    BreakableBehaviour* breakable = nullptr;
    BreakableBehaviour* Breakable() const;

    Platform::Realtime::Networked<std::int32_t> Hp{this, "Hp", 0, &NetworkBreakable::OnHpChanged};

    void Spawned() override;
    void Despawned(Platform::Realtime::NetworkRunner& runner, bool hasState) override;

protected:
    void OnDestroy() override;

private:
    void OnHpChanged();

    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Battle
