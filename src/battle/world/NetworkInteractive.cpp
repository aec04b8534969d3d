/*
 * Mirrors an on/off object from the host to the other peers: the object's state event writes IsOn
 * on the host, and the IsOn callback turns the object on each other peer on or off.
 */
#include "src/battle/world/NetworkInteractive.h"

#include "platform/core/GameObject.h"
#include "src/battle/world/AbstractInteractiveBehaviour.h"

namespace Orvik::Battle {

void NetworkInteractive::RemapReferences(const Platform::Core::CloneMap& map) { interactive = map.Map(interactive); }

AbstractInteractiveBehaviour* NetworkInteractive::Interactive() const {
    return interactive ? interactive : (gameObject() ? gameObject()->GetComponent<AbstractInteractiveBehaviour>() : nullptr);
}

void NetworkInteractive::Spawned() {
    auto* object = Interactive();
    if (!object) return;
    subscriptions_.Add(object->OnStateChanged().Subscribe([this](bool on) {
        // The host test keeps a client from writing IsOn back when its own object changes, as it
        // does under OnIsOnChanged.
        if (IsOnHost() && IsNetworkSpawned()) IsOn.Set(on);
    }));
}

void NetworkInteractive::Despawned(Platform::Realtime::NetworkRunner& /*runner*/, bool /*hasState*/) {
    subscriptions_.Dispose();
}

void NetworkInteractive::OnDestroy() { subscriptions_.Dispose(); }

void NetworkInteractive::OnIsOnChanged() {
    if (IsOnHost()) return;
    auto* object = Interactive();
    if (!object) return;
    if (IsOn.Get()) {
        object->TurnOn();
    } else {
        object->TurnOff();
    }
}

}  // namespace Orvik::Battle
