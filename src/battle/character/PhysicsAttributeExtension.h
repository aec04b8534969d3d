#pragma once
#include "platform/math/Vector2.h"
#include "src/battle/character/PhysicsAttributeType.h"

namespace Platform::Core {
class Component;
}

namespace Orvik::Battle {

class PhysicsAttributeExtension {
public:
    // The material under a hit on `component`: the first IPhysicsAttribute on its object or the
    // nearest parent that has one answers; Animal when none does.
    static PhysicsAttributeType GetPhysicsAttributeType(const Platform::Core::Component* component,
                                                        Platform::Math::Vector2 hitTextureCoord);
};

}  // namespace Orvik::Battle
