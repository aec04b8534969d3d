/*
 * Holds a box's centre and full size, telling the world after each change so that its built shape
 * follows.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

namespace Platform::Physics {

void BoxCollider::SetCenter(const Platform::Math::Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const Platform::Math::Vector3& value) {
    // A size of -2 is stored as 2.
    size_ = {std::fabs(value.x), std::fabs(value.y), std::fabs(value.z)};
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}

}  // namespace Platform::Physics
