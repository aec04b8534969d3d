/*
 * Turns the brain toward its approaching target and then has it give up the approach, all in one
 * tick.
 */
#include "src/battle/world/ai/tasks/GiveUpApproachingEnemy.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

void GiveUpApproachingEnemy::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

TaskStatus GiveUpApproachingEnemy::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    // The look comes before giving up because it needs the target's position. Having no target
    // skips only the look; the task still succeeds.
    if (auto* target = attached->ApproachingTarget()) attached->LookAt(target->transform()->position());
    attached->GiveUpApproaching();
    return TaskStatus::Success;
}

}  // namespace Orvik::Battle
