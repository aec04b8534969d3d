/*
 * Sends the brain to its post and by default succeeds at once; with waiting on, it stays Running
 * until the character is near enough.
 */
#include "src/battle/world/ai/tasks/ReturnToPost.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void ReturnToPost::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

void ReturnToPost::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("DistanceThreshold", DistanceThreshold);
    settings.Shared("WaitForComplete", WaitForComplete);
}

TaskStatus ReturnToPost::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    // Set before the waiting choice, so the character heads home either way. The task does not
    // clear it on Success, which can come while the character is still some way off.
    attached->SetMoveTarget(0.1f, attached->PostPosition);
    if (!WaitForComplete.Value()) return TaskStatus::Success;
    // Strictly less: with the default 5, a distance of 5.0 keeps running and 4.9 succeeds.
    return Vector3::Distance(attached->Position(), attached->PostPosition) < DistanceThreshold.Value()
               ? TaskStatus::Success
               : TaskStatus::Running;
}

void ReturnToPost::OnReset() {
    DistanceThreshold = Platform::BehaviorTree::SharedFloat(5.0f);
    WaitForComplete = Platform::BehaviorTree::SharedBool(false);
}

}  // namespace Orvik::Battle
