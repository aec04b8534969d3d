/*
 * Repeats the approach step of Approach for as long as the wait of AbstractWait lasts, so the
 * brain gets a fresh order at each update.
 */
#include "src/battle/world/ai/tasks/ApproachWhileWaiting.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/world/ai/tasks/Approach.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

void ApproachWhileWaiting::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    // The base declares the wait's own settings; without this call they would be missing from the
    // task.
    AbstractWait::DeclareSettings(settings);
    settings.Shared("Target", Target);
    settings.Shared("ApproachDist", ApproachDist);
    settings.Shared("UseWeaponReachDist", UseWeaponReachDist);
}

void ApproachWhileWaiting::OnReset() {
    AbstractWait::OnReset();
    Target = {};
    ApproachDist = Platform::BehaviorTree::SharedFloat(2.0f);
    UseWeaponReachDist = Platform::BehaviorTree::SharedBool(true);
}

TaskStatus ApproachWhileWaiting::OnWhileWaiting() {
    // A step that succeeded keeps the wait going: only the wait's end finishes this task.
    const auto status = Approach::Step(brain, Target.Value(), ApproachDist.Value(), UseWeaponReachDist.Value());
    // Passing Success through would end the wait at the first step, since AbstractWait::OnUpdate
    // finishes on it.
    return status == TaskStatus::Failure ? TaskStatus::Failure : TaskStatus::Running;
}

}  // namespace Orvik::Battle
