/*
 * Checks whether some brain is already attacking the target object, answering Failure if one is
 * and Success if none is. Each update scans the characters afresh, so the answer follows the
 * current state of their brains.
 */
#include "src/battle/world/ai/tasks/AnyAttackingNeighbors.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void AnyAttackingNeighbors::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

void AnyAttackingNeighbors::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("Target", Target);
}

TaskStatus AnyAttackingNeighbors::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    auto* target = Target.Value().get();
    // With no brain or no target nobody can be attacking it, so the condition holds.
    if (!attached || !target) return TaskStatus::Success;
    auto* environment = GameEnvironment::Instance();
    // The own character counts as well: a brain already attacking the target is a neighbour too.
    auto characters = environment ? environment->Characters() : std::vector<CharacterBehaviour*>{attached->Character()};
    for (auto* character : characters) {
        auto* other = character ? character->Brain() : nullptr;
        // HasApproachingTarget is tested first because the next line dereferences
        // ApproachingTarget.
        if (!other || !other->HasApproachingTarget() || !other->IsAttacking()) continue;
        // One attacker settles the answer, so the scan stops at the first match.
        if (other->ApproachingTarget()->gameObject() == target) return TaskStatus::Failure;
    }
    return TaskStatus::Success;
}

void AnyAttackingNeighbors::OnReset() { Target = {}; }

}  // namespace Orvik::Battle
