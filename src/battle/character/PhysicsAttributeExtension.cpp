/*
 * Finds the material of a hit surface by walking up the transform chain from the hit component's
 * object until a live component implements IPhysicsAttribute.
 */
#include "src/battle/character/PhysicsAttributeExtension.h"

#include "platform/core/GameObject.h"
#include "src/battle/character/IPhysicsAttribute.h"

namespace Orvik::Battle {

PhysicsAttributeType PhysicsAttributeExtension::GetPhysicsAttributeType(const Platform::Core::Component* component,
                                                                        Platform::Math::Vector2 hitTextureCoord) {
    // Without a component or its object there is no chain to walk, so the default answers.
    if (!component || !component->gameObject()) return PhysicsAttributeType::Animal;
    for (auto* transform = component->gameObject()->transform(); transform; transform = transform->parent()) {
        // Components already destroyed can still be listed, so they are passed over.
        for (const auto& candidate : transform->gameObject()->components())
            if (!candidate->IsDestroyed())
                if (auto* attribute = dynamic_cast<const IPhysicsAttribute*>(candidate.get()))
                    return attribute->Get(hitTextureCoord);
    }
    return PhysicsAttributeType::Animal;
}

}  // namespace Orvik::Battle
