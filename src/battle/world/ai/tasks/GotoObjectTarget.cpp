/*
 * Steers the brain to a set distance from an object and either succeeds at once or stays Running
 * until the character stands in a band around that distance. The object's position is read anew
 * each tick, so a moving object is followed, and losing it on the way ends in Failure.
 */
#include "src/battle/world/ai/tasks/GotoObjectTarget.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"
#include <algorithm>

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void GotoObjectTarget::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

void GotoObjectTarget::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("TargetObject", TargetObject);
    settings.Fixed("WaitForArrived", WaitForArrived);
    settings.Fixed("ApproachingDist", ApproachingDist);
    settings.Fixed("ArrivedRange", ArrivedRange);
}

TaskStatus GotoObjectTarget::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    const auto targetPos = TaskTargets::PositionOf(TargetObject.Value());
    if (!attached || !targetPos) return TaskStatus::Failure;
    attached->SetMoveTarget(ApproachingDist, *targetPos);
    if (!WaitForArrived) return TaskStatus::Success;
    // Arrived only within the band around the distance to keep: too close is not there either.
    const float a = Vector3::Distance(attached->Position(), *targetPos);
    // The lower edge is held at zero: the defaults 0 and 0.5 give a band of 0 to 0.5. With 3 and
    // 0.5 the band is 2.5 to 3.5, so 2.4 keeps running.
    if (a < std::max(0.0f, ApproachingDist - ArrivedRange)) return TaskStatus::Running;
    return a <= ApproachingDist + ArrivedRange ? TaskStatus::Success : TaskStatus::Running;
}

void GotoObjectTarget::OnReset() {
    TargetObject = {};
    WaitForArrived = true;
    ApproachingDist = 0.0f;
    ArrivedRange = 0.5f;
}

}  // namespace Orvik::Battle
