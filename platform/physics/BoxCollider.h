/*
 * Declares the box collider, whose Shape() hands its centre and full size to the collision world.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace Platform::Physics {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    // The base copy constructor takes over the trigger flag but not the registration, so a copy
    // starts outside the world.
    BoxCollider(const BoxCollider& other) = default;

    Platform::Math::Vector3 center() const { return center_; }
    void SetCenter(const Platform::Math::Vector3& value);
    Platform::Math::Vector3 size() const { return size_; }
    void SetSize(const Platform::Math::Vector3& value);

    ColliderShape Shape() const override;

private:
    Platform::Math::Vector3 center_;
    Platform::Math::Vector3 size_{1, 1, 1};
};

}  // namespace Platform::Physics
