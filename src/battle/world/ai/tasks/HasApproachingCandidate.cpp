/*
 * Passes on whether the brain has a candidate to approach, asked anew on each tick and answered at
 * once. No attached brain gives Failure, the same result as no candidate.
 */
#include "src/battle/world/ai/tasks/HasApproachingCandidate.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

void HasApproachingCandidate::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

TaskStatus HasApproachingCandidate::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    return attached->HasApproachingCandidate() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace Orvik::Battle
