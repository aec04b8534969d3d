#include "src/battle/world/ai/tasks/DoContextualAction.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

void DoContextualAction::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

TaskStatus DoContextualAction::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    auto* character = attached->Character();
    if (!character->ContextualActionTarget()) return TaskStatus::Failure;
    // The work it starts (unlocking, unboxing, healing) breaks off at any push of the stick: the
    // brain stops steering toward its last place, so it does not walk away from what it acts on.
    attached->StopNavigation();
    attached->ClearMoveTarget();
    character->DoContextualAction();
    return TaskStatus::Success;
}

}  // namespace Orvik::Battle
