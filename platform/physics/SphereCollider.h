/*
 * Holds a sphere's center and radius, which change through setters that announce the new shape,
 * and hands them out together through Shape.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace Platform::Physics {

// Scaled by the largest axis of its transform's scale.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) = default;

    Platform::Math::Vector3 center() const { return center_; }
    void SetCenter(const Platform::Math::Vector3& value);
    float radius() const { return radius_; }
    void SetRadius(float value);

    ColliderShape Shape() const override;

private:
    Platform::Math::Vector3 center_;
    // Never negative once set, and without the transform's scale.
    float radius_ = 0.5f;
};

}  // namespace Platform::Physics
