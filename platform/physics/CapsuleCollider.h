#pragma once
#include "platform/physics/AxialCollider.h"

namespace Platform::Physics {

// A capsule along `direction` (0 x, 1 y, 2 z); `height` includes both caps and is at least 2 radius.
class CapsuleCollider : public AxialCollider {
public:
    CapsuleCollider() : AxialCollider(ColliderShape::Kind::Capsule) {}
    CapsuleCollider(const CapsuleCollider& other) = default;
};

}  // namespace Platform::Physics
