/*
 * A free function that answers which material a hit lies on: the nearest object upwards from the
 * component with a live IPhysicsAttribute decides, using the hit's texture coordinate.
 */
#include "src/battle/character/SimplePhysicsAttribute.h"

#include "platform/core/GameObject.h"

namespace Orvik::Battle {

PhysicsAttributeType GetPhysicsAttributeType(const Platform::Core::Component* component, Platform::Math::Vector2 hitTextureCoord) {
    if (!component || !component->gameObject()) return PhysicsAttributeType::Animal;
    for (auto* transform = component->gameObject()->transform(); transform; transform = transform->parent()) {
        for (const auto& candidate : transform->gameObject()->components())
            if (!candidate->IsDestroyed())
                if (auto* attribute = dynamic_cast<const IPhysicsAttribute*>(candidate.get()))
                    return attribute->Get(hitTextureCoord);
    }
    // No object up to the root had one.
    return PhysicsAttributeType::Animal;
}

}  // namespace Orvik::Battle
