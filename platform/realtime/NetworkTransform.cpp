/*
 * Publishes the engine transform through Position and Rotation on the state authority, at spawn
 * and every tick, and copies changed values back into the transform on peers holding neither
 * authority.
 */
#include "platform/realtime/NetworkTransform.h"

#include "platform/core/Transform.h"

namespace Platform::Realtime {

void NetworkTransform::Spawned() {
    if (!HasStateAuthority()) return;
    Position = transform()->position();
    Rotation = transform()->rotation();
}

void NetworkTransform::FixedUpdateNetwork() {
    if (!HasStateAuthority()) return;
    Position = transform()->position();
    Rotation = transform()->rotation();
}

void NetworkTransform::Teleport(const Platform::Math::Vector3& position) {
    SetEnginePosition(position);
    // Published at once, read back from the transform, without waiting for the next tick.
    if (HasStateAuthority()) Position = transform()->position();
}

void NetworkTransform::SetEnginePosition(const Platform::Math::Vector3& position) { transform()->SetPosition(position); }

// A peer with input authority keeps its own transform: replicated changes reach its properties but
// don't move it.
bool NetworkTransform::AppliesReplicatedValues() const { return !HasStateAuthority() && !HasInputAuthority(); }

void NetworkTransform::OnPositionChanged() {
    if (AppliesReplicatedValues()) SetEnginePosition(Position.Get());
}

void NetworkTransform::OnRotationChanged() {
    if (AppliesReplicatedValues()) transform()->SetRotation(Rotation.Get());
}

}  // namespace Platform::Realtime
