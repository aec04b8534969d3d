#pragma once
#include "platform/physics/AxialCollider.h"

namespace Platform::Physics {

// A cylinder along `direction` (0 x, 1 y, 2 z) with flat ends.
class CylinderCollider : public AxialCollider {
public:
    CylinderCollider() : AxialCollider(ColliderShape::Kind::Cylinder) {}
    CylinderCollider(const CylinderCollider& other) = default;
};

}  // namespace Platform::Physics
