/*
 * Runs one attack through the brain: OnStart decides whether it may happen, the first update
 * triggers it, and later updates wait until the brain stops attacking.
 */
#include "src/battle/world/ai/tasks/Attack.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

void Attack::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("TriggerDuration", TriggerDuration);
}

void Attack::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

void Attack::OnStart() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    // Decided once per run, so a target that slips out of reach later does not turn a started
    // attack into a failure.
    attackable = attached && attached->CanAttack();
    triggered = false;
}

TaskStatus Attack::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attackable || !attached) return TaskStatus::Failure;
    if (!triggered) {
        attached->Attack(TriggerDuration.Value());
        triggered = true;
        // The attack's state is first read on the next update, not right after the trigger.
        return TaskStatus::Running;
    }
    return attached->IsAttacking() ? TaskStatus::Running : TaskStatus::Success;
}

void Attack::OnReset() { TriggerDuration = Platform::BehaviorTree::SharedFloat(0.1f); }

}  // namespace Orvik::Battle
