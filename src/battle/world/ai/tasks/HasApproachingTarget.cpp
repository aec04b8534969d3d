/*
 * Hands the brain's own answer about an approaching target to the tree. Without an attached brain
 * it fails, and so does DoesNotHaveApproachingTarget, so both can fail in the same tick.
 */
#include "src/battle/world/ai/tasks/HasApproachingTarget.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

void HasApproachingTarget::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

TaskStatus HasApproachingTarget::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    return attached->HasApproachingTarget() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace Orvik::Battle
