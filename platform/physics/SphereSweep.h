#pragma once
// Internal to platform/physics.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace Platform::Physics {

// A sphere moving along a ray against the simple shapes (box, sphere, capsule), by their
// equations: a general convex sweep costs far more, and sphere casts run every step for every eye.
class SphereSweep {
public:
    struct Hit {
        float distance = 0;             // how far the sphere's centre travels before it touches
        Platform::Math::Vector3 point;  // where it touches, on the shape's surface
        Platform::Math::Vector3 normal; // the shape's outward normal there
    };

    // Whether Cast knows the shape's kind; the others are left to the general sweep.
    static bool Handles(ColliderShape::Kind kind);

    // The sphere of `radius` swept from `origin` along unit `direction` for up to `maxDistance`
    // against `shape` at `scale`, its centre at `position` with `rotation` (the shape's own centre
    // offset is not applied again). A sphere that starts touching the shape, or in it, does not
    // hit it: whoever needs those finds them by overlap.
    static bool Cast(const ColliderShape& shape, const Platform::Math::Vector3& scale,
                     const Platform::Math::Vector3& position, const Platform::Math::Quaternion& rotation,
                     const Platform::Math::Vector3& origin, float radius, const Platform::Math::Vector3& direction,
                     float maxDistance, Hit& hit);

    // Closer than this at the start counts as touching.
    static constexpr float kTouchTolerance = 1e-4f;
};

}  // namespace Platform::Physics
