/*
 * Writes a blend of two transforms to its own, with position, rotation and scale each switched by
 * a flag, and leaves it untouched while either end is missing.
 */
#include "src/battle/hud/TransformLeapAB.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Orvik::Battle {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

void TransformLeapAB::Update() {
    auto* a = TransformA.get();
    auto* b = TransformB.get();
    if (!a || !b) return;
    // Clamp would let NaN through, so a non-finite weight falls back to A; 1.5 counts as 1.
    const float t = std::isfinite(ABWeight) ? std::clamp(ABWeight, 0.0f, 1.0f) : 0.0f;
    auto* self = transform();
    if (DoPosition) {
        if (UseLocal) {
            self->SetLocalPosition(Vector3::Lerp(a->localPosition(), b->localPosition(), t));
        } else {
            self->SetPosition(Vector3::Lerp(a->position(), b->position(), t));
        }
    }
    // Rotation blends the local rotations in both modes.
    if (DoRotate) self->SetLocalRotation(Quaternion::Lerp(a->localRotation(), b->localRotation(), t));
    // Scale is local whatever UseLocal says.
    if (DoScale) self->SetLocalScale(Vector3::Lerp(a->localScale(), b->localScale(), t));
}

}  // namespace Orvik::Battle
