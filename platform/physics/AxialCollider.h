#pragma once
#include "platform/physics/Collider.h"

namespace Platform::Physics {

// A round shape along `direction` (0 x, 1 y, 2 z) with a radius and a height: what capsules and
// cylinders have in common.
class AxialCollider : public Collider {
public:
    Platform::Math::Vector3 center() const { return center_; }
    void SetCenter(const Platform::Math::Vector3& value);
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    int direction() const { return direction_; }
    void SetDirection(int value);  // clamped to 0..2

    ColliderShape Shape() const override;

protected:
    explicit AxialCollider(ColliderShape::Kind kind) : kind_(kind) {}
    AxialCollider(const AxialCollider& other) = default;

private:
    ColliderShape::Kind kind_;
    Platform::Math::Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Platform::Physics
