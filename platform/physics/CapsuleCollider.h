#pragma once
#include "platform/physics/Collider.h"

namespace Platform::Physics {

// A capsule along `direction` (0 x, 1 y, 2 z); `height` includes both caps and is at least 2 radius.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider& other) = default;

    Platform::Math::Vector3 center() const { return center_; }
    void SetCenter(const Platform::Math::Vector3& value);
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    int direction() const { return direction_; }
    void SetDirection(int value);  // clamped to 0..2

    ColliderShape Shape() const override;

private:
    Platform::Math::Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Platform::Physics
