/*
 * Repeats a search on each waiting step and reports success as soon as somebody turns up. The
 * settings, waking and reset extend those of AbstractWait, so each override calls the base version
 * first. The role list comes from SearchCharacter and is fixed on waking, as it is there.
 */
#include "src/battle/world/ai/tasks/SearchWhileWaiting.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/SearchCharacter.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

void SearchWhileWaiting::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    AbstractWait::DeclareSettings(settings);
    settings.Shared("IsTargetingKiller", IsTargetingKiller);
    settings.Shared("IsTargetingSurvivor", IsTargetingSurvivor);
    settings.Shared("IsTargetingMob", IsTargetingMob);
}

void SearchWhileWaiting::OnAwake() {
    AbstractWait::OnAwake();
    roles = SearchCharacter::Roles(IsTargetingKiller.Value(), IsTargetingSurvivor.Value(), IsTargetingMob.Value());
}

void SearchWhileWaiting::OnReset() {
    AbstractWait::OnReset();
    IsTargetingKiller = Platform::BehaviorTree::SharedBool(false);
    IsTargetingSurvivor = Platform::BehaviorTree::SharedBool(false);
    IsTargetingMob = Platform::BehaviorTree::SharedBool(false);
}

TaskStatus SearchWhileWaiting::OnWhileWaiting() {
    // `brain` is inherited, not declared by this class. Without an attached one the step fails
    // instead of waiting on.
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    // The request goes out before the checks, so what they read may still stem from an earlier
    // step's search.
    attached->Search(roles);
    // Anyone seen ends the wait, allies too: it is the search's sight, not the candidate.
    if (attached->HasApproachingTarget() || !attached->VisibleTargets().empty()) return TaskStatus::Success;
    return TaskStatus::Running;
}

}  // namespace Orvik::Battle
