/*
 * Reads the revealed state of the brain's own character and answers within one tick. The character
 * is reached through the brain, so without an attached one the result is Failure.
 */
#include "src/battle/world/ai/tasks/IsRevealed.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

void IsRevealed::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

TaskStatus IsRevealed::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    return attached->Character()->IsRevealed() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace Orvik::Battle
