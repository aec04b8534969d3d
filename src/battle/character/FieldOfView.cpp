/*
 * Answers whether a target lies inside a view cone and gathers the colliders that do. Boost blends
 * both angle and range between their plain and boosted values, and the angle and range tests are
 * separate, so a caller wanting both asks both. Overlapped combines a physics sphere query with
 * the angle test.
 */
#include "src/battle/character/FieldOfView.h"

#include <algorithm>
#include <span>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "src/utils/OrvikMath.h"

namespace Orvik::Battle {

float FieldOfView::ClampedBoost() const { return std::clamp(Boost, 0.0f, 1.0f); }

// With the default values a Boost of 0.5 gives 90 + 270 * 0.5 = 225 degrees, and a range of 30.
float FieldOfView::CurrentAngle() const { return angle + (boostedAngle - angle) * ClampedBoost(); }

float FieldOfView::CurrentRange() const { return maxDistance + (boostedMaxDistance - maxDistance) * ClampedBoost(); }

bool FieldOfView::InAngle(const Platform::Core::Transform& eye, const Platform::Core::Transform& target) const {
    if (isHorizontal)
        return Utils::OrvikMath::InAngleHorizontal(eye.position(), eye.forward(), CurrentAngle(), maxVerticalGap,
                                                   target.position());
    return Utils::OrvikMath::InAngle(eye.position(), eye.forward(), CurrentAngle(), target.position());
}

bool FieldOfView::InRange(const Platform::Core::Transform& eye, const Platform::Core::Transform& target) const {
    return InRange(eye, target, Boost);
}

bool FieldOfView::InRange(const Platform::Core::Transform& eye, const Platform::Core::Transform& target,
                          float boost) const {
    float r = maxDistance + (boostedMaxDistance - maxDistance) * std::clamp(boost, 0.0f, 1.0f);
    // Compares squares to avoid a root; a target exactly at the range is outside.
    return (target.position() - eye.position()).sqrMagnitude() < r * r;
}

std::vector<Platform::Physics::Collider*> FieldOfView::Overlapped(const Platform::Core::Transform& eye, int layerMask) {
    colliders.fill(nullptr);
    // Triggers included: what a survivor acts on (a terminal, an item on the ground) is a trigger,
    // so that nobody trips on it.
    int count = Platform::Physics::Physics::OverlapSphereNonAlloc(
        eye.position(), maxDistance, std::span<Platform::Physics::Collider*>(colliders), layerMask,
        Platform::Physics::QueryTriggerInteraction::Collide);
    std::vector<Platform::Physics::Collider*> seen;
    // The sphere uses the plain maxDistance, while InAngle below still widens with Boost. Matches
    // are copied into a new vector, so refilling the buffer later does not alter it.
    for (int i = 0; i < count && i < MaxColliders; ++i) {
        auto* collider = colliders[static_cast<size_t>(i)];
        if (!collider || collider->IsDestroyed()) continue;
        if (InAngle(eye, *collider->transform())) seen.push_back(collider);
    }
    return seen;
}

}  // namespace Orvik::Battle
