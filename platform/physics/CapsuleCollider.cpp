/*
 * Keeps a capsule's dimensions non-negative and its axis within 0..2, reports changes to the world
 * and describes the result as a ColliderShape.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace Platform::Physics {

void CapsuleCollider::SetCenter(const Platform::Math::Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radius_ = std::max(0.0f, value);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    // The height may be stored below two radii; the geometry code then treats the capsule as a
    // sphere.
    height_ = std::max(0.0f, value);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    direction_ = std::clamp(value, 0, 2);
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

}  // namespace Platform::Physics
