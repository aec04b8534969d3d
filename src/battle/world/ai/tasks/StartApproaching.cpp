/*
 * Promotes the brain's candidate to its target in a single update, failing when there is no
 * candidate. A search must therefore have delivered one beforehand, as this task does not search
 * itself.
 */
#include "src/battle/world/ai/tasks/StartApproaching.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

void StartApproaching::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

TaskStatus StartApproaching::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    if (!attached->HasApproachingCandidate()) return TaskStatus::Failure;
    attached->SetApproachingTarget(attached->ApproachingCandidate());
    return TaskStatus::Success;
}

}  // namespace Orvik::Battle
