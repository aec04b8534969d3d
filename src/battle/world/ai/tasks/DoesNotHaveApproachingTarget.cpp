/*
 * Turns the brain's answer about an approaching target around: holding one gives Failure, holding
 * none gives Success. A missing brain is Failure as well, so this is not a plain negation of
 * HasApproachingTarget.
 */
#include "src/battle/world/ai/tasks/DoesNotHaveApproachingTarget.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

void DoesNotHaveApproachingTarget::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

TaskStatus DoesNotHaveApproachingTarget::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    return attached->HasApproachingTarget() ? TaskStatus::Failure : TaskStatus::Success;
}

}  // namespace Orvik::Battle
