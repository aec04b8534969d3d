/*
 * Sets the brain's mood value to zero in one step, with no fading over time, and succeeds in the
 * same tick; without an attached brain it changes nothing and fails.
 */
#include "src/battle/world/ai/tasks/Ease.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

void Ease::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

TaskStatus Ease::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    attached->mood.EaseOrCaution = 0.0f;
    return TaskStatus::Success;
}

}  // namespace Orvik::Battle
