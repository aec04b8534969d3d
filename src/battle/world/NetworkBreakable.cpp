/*
 * Carries a breakable's HP from the host to the other peers: the breakable's change event writes
 * the networked Hp on the host, and the change callback hands it to the breakable on each other
 * peer.
 */
#include "src/battle/world/NetworkBreakable.h"

#include "platform/core/GameObject.h"
#include "src/battle/world/BreakableBehaviour.h"

namespace Orvik::Battle {

void NetworkBreakable::RemapReferences(const Platform::Core::CloneMap& map) { breakable = map.Map(breakable); }

BreakableBehaviour* NetworkBreakable::Breakable() const {
    return breakable ? breakable : (gameObject() ? gameObject()->GetComponent<BreakableBehaviour>() : nullptr);
}

void NetworkBreakable::Spawned() {
    auto* object = Breakable();
    if (!object) return;
    // Written on every peer; only the host's value travels.
    if (IsOnHost()) Hp.Set(object->ActualHp());
    subscriptions_.Add(object->OnActualHpChanged().Subscribe([this](std::int32_t value) {
        // Tested at each event and not at subscription, so a change on a client, or one outside
        // the object's time on the network, is not written.
        if (IsOnHost() && IsNetworkSpawned()) Hp.Set(value);
    }));
}

void NetworkBreakable::Despawned(Platform::Realtime::NetworkRunner& /*runner*/, bool /*hasState*/) {
    subscriptions_.Dispose();
}

void NetworkBreakable::OnDestroy() { subscriptions_.Dispose(); }

void NetworkBreakable::OnHpChanged() {
    if (IsOnHost()) return;
    if (auto* object = Breakable()) object->ReplicateHp(Hp.Get());
}

}  // namespace Orvik::Battle
