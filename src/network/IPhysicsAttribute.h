#pragma once
#include "platform/math/Vector2.h"
#include "src/settings/PhysicsAttributeType.h"

namespace Orvik::Network {

// The surface material of an object at a hit's texture coordinate.
class IPhysicsAttribute {
public:
    virtual ~IPhysicsAttribute() = default;
    virtual PhysicsAttributeType Get(Platform::Math::Vector2 hitTextureCoord) const = 0;
};

}  // namespace Orvik::Network
