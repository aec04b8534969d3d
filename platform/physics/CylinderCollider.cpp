/*
 * Stores a cylinder's dimensions and packs them into a ColliderShape. A setter writes its field
 * before calling ShapeChanged, so a Shape call made from there on already sees the new value.
 */
#include "platform/physics/CylinderCollider.h"

#include <algorithm>

namespace Platform::Physics {

void CylinderCollider::SetCenter(const Platform::Math::Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void CylinderCollider::SetRadius(float value) {
    // A negative radius becomes 0. NaN does too, because std::max keeps its first argument when
    // the comparison is false.
    radius_ = std::max(0.0f, value);
    ShapeChanged();
}

void CylinderCollider::SetHeight(float value) {
    height_ = std::max(0.0f, value);
    ShapeChanged();
}

void CylinderCollider::SetDirection(int value) {
    // Out-of-range axes move to the nearest valid one: -1 gives 0, 5 gives 2.
    direction_ = std::clamp(value, 0, 2);
    ShapeChanged();
}

ColliderShape CylinderCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Cylinder;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

}  // namespace Platform::Physics
