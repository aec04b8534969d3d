/*
 * Stores the dimensions of a round collider, bringing them into range before ShapeChanged() tells
 * the world, and copies them into a ColliderShape on request.
 */
#include "platform/physics/AxialCollider.h"

#include <algorithm>

namespace Platform::Physics {

void AxialCollider::SetCenter(const Platform::Math::Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void AxialCollider::SetRadius(float value) {
    // The argument order matters: a NaN compares false and yields 0, as a negative radius does.
    radius_ = std::max(0.0f, value);
    ShapeChanged();
}

void AxialCollider::SetHeight(float value) {
    height_ = std::max(0.0f, value);
    ShapeChanged();
}

void AxialCollider::SetDirection(int value) {
    direction_ = std::clamp(value, 0, 2);
    ShapeChanged();
}

ColliderShape AxialCollider::Shape() const {
    ColliderShape s;
    s.kind = kind_;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

}  // namespace Platform::Physics
