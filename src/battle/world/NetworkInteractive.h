#pragma once
#include "platform/reactive/Disposables.h"
#include "platform/realtime/Networked.h"
#include "src/network/AbstractOrvikNetworkBehaviour.h"

namespace Orvik::Battle {

class AbstractInteractiveBehaviour;

// The replicated twin of an on/off stage object: the host writes the object's state, the other
// peers turn their own object on and off with it.
class NetworkInteractive : public Network::AbstractOrvikNetworkBehaviour {
public:
    NetworkInteractive() = default;
    NetworkInteractive(const NetworkInteractive& other) : AbstractOrvikNetworkBehaviour(other), interactive(other.interactive) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The interactive object on the same object when not set.
    AbstractInteractiveBehaviour* interactive = nullptr;
    AbstractInteractiveBehaviour* Interactive() const;

    Platform::Realtime::Networked<bool> IsOn{this, "IsOn", false, &NetworkInteractive::OnIsOnChanged};

    void Spawned() override;
    void Despawned(Platform::Realtime::NetworkRunner& runner, bool hasState) override;

protected:
    void OnDestroy() override;

private:
    void OnIsOnChanged();

    Platform::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Orvik::Battle
