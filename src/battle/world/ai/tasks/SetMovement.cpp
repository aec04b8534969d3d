/*
 * Applies one authored movement mode to the brain's character and succeeds in the same update,
 * failing only when the brain drives no character.
 */
#include "src/battle/world/ai/tasks/SetMovement.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void SetMovement::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

void SetMovement::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Fixed("Movement", Movement, {"Walk", "Run", "Sneak", "Dying"});
}

TaskStatus SetMovement::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    // Character() is used without a null check, relying on AttachedBrain having returned only a
    // brain that drives a character.
    attached->Character()->SetMovement(Movement);
    return TaskStatus::Success;
}

void SetMovement::OnReset() { Movement = CharacterMovement::Walk; }

}  // namespace Orvik::Battle
