#pragma once
#include "platform/math/Vector2.h"
#include "src/battle/character/PhysicsAttributeType.h"

namespace Orvik::Battle {

// The surface material of an object at a hit's texture coordinate.
class IPhysicsAttribute {
public:
    virtual ~IPhysicsAttribute() = default;
    virtual PhysicsAttributeType Get(Platform::Math::Vector2 hitTextureCoord) const = 0;
};

}  // namespace Orvik::Battle
