/*
 * Succeeds while the brain returns a non-null follow target, the same one Follow steers by. A
 * missing brain fails like a missing target, and the target is only tested, not read.
 */
#include "src/battle/world/ai/tasks/HasFollowTarget.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

void HasFollowTarget::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

TaskStatus HasFollowTarget::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    return attached->FollowTarget() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace Orvik::Battle
