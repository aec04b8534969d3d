/*
 * Finds where an owner is looking by joining two sources: the origin comes from its eye, the
 * direction from the battle camera. LookAt casts the ray between them, while Direction and the
 * layer mask also serve callers that do their own placing.
 */
#include "src/battle/skill/SkillEffectAim.h"

#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/CameraOrganizer.h"

namespace Orvik::Battle {

using Platform::Math::Vector3;

int SkillEffectAim::DefaultLayerMask() {
    // Looked up on the first call and kept for later ones.
    static const int mask = Platform::Core::LayerMask::GetMask("Default");
    return mask;
}

Vector3 SkillEffectAim::Direction(const CharacterBehaviour* owner) {
    if (auto* organizer = CameraOrganizer::Instance())
        if (auto* camera = organizer->current()) return camera->forward();
    // Reached when either the organizer or its current camera is absent; without an owner too, the
    // world's forward is the last resort.
    return owner ? owner->transform()->forward() : Vector3::forward();
}

Vector3 SkillEffectAim::EyePosition(const CharacterBehaviour* owner) {
    if (!owner) return Vector3();
    if (auto* eye = owner->Eye()) return eye->position();
    return owner->transform()->position();
}

std::optional<Vector3> SkillEffectAim::LookAt(const CharacterBehaviour* owner, float maxDistance) {
    // Written as a negated comparison so that a NaN distance is turned away along with zero and
    // negative ones.
    if (!owner || !(maxDistance > 0.0f)) return std::nullopt;
    Platform::Physics::RaycastHit hit;
    if (Platform::Physics::Physics::Raycast(EyePosition(owner), Direction(owner), hit, maxDistance, DefaultLayerMask(),
                                            Platform::Physics::QueryTriggerInteraction::Ignore))
        return hit.point;
    return std::nullopt;
}

}  // namespace Orvik::Battle
