/*
 * Small null-tolerant lookups shared by the tasks, which find the brain once on waking and check
 * it again on each use.
 */
#include "src/battle/world/ai/tasks/TaskTargets.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"

namespace Orvik::Battle {

AbstractBrain* TaskTargets::BrainOn(const Platform::Core::GameObject* treeObject) {
    return treeObject ? treeObject->GetComponent<AbstractBrain>() : nullptr;
}

// Checked on each use because a brain found on waking may not drive a character at that moment;
// callers need just one null test for both cases.
AbstractBrain* TaskTargets::AttachedBrain(AbstractBrain* brain) {
    return brain && brain->Attached() ? brain : nullptr;
}

CharacterBehaviour* TaskTargets::CharacterOf(const Platform::BehaviorTree::ObjectValue& object) {
    auto* go = object.get();
    return go ? go->GetComponent<CharacterBehaviour>() : nullptr;
}

std::optional<Platform::Math::Vector3> TaskTargets::PositionOf(const Platform::BehaviorTree::ObjectValue& object) {
    auto* go = object.get();
    // An empty optional keeps "no object" apart from an object standing at the origin.
    if (!go) return std::nullopt;
    return go->transform()->position();
}

}  // namespace Orvik::Battle
