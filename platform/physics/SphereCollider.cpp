/*
 * Each setter stores its value before calling ShapeChanged, and Shape packs the unscaled values
 * into a ColliderShape.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

namespace Platform::Physics {

void SphereCollider::SetCenter(const Platform::Math::Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    // NaN also becomes 0, since std::max keeps its first argument when the comparison fails.
    radius_ = std::max(0.0f, value);
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}

}  // namespace Platform::Physics
