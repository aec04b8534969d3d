#pragma once
#include <optional>

#include "platform/behaviortree/SharedVariable.h"
#include "platform/math/Vector3.h"

namespace Orvik::Battle {

class AbstractBrain;
class CharacterBehaviour;

// What the tasks read off the objects their settings name, and the brain they all work through.
class TaskTargets {
public:
    // The brain on the tree's own object, or null.
    static AbstractBrain* BrainOn(const Platform::Core::GameObject* treeObject);
    // The brain when it drives a character; tasks fail without one.
    static AbstractBrain* AttachedBrain(AbstractBrain* brain);
    // The character on the object, or null (also for none or a destroyed object).
    static CharacterBehaviour* CharacterOf(const Platform::BehaviorTree::ObjectValue& object);
    // The object's world position, or nothing for none.
    static std::optional<Platform::Math::Vector3> PositionOf(const Platform::BehaviorTree::ObjectValue& object);
};

}  // namespace Orvik::Battle
