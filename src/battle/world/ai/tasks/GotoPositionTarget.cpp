/*
 * Finds a stage point by its id and steers the brain to it. OnAwake builds the index that OnUpdate
 * only reads, so a target added to the environment after waking is not found.
 */
#include "src/battle/world/ai/tasks/GotoPositionTarget.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"
#include "platform/core/Transform.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/PositionTarget.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void GotoPositionTarget::OnAwake() {
    brain = TaskTargets::BrainOn(gameObject());
    // One index per load; the first target of each id wins.
    positionTargets.clear();
    auto* environment = GameEnvironment::Instance();
    // Without an environment the index stays empty, and OnUpdate then fails on the lookup.
    if (!environment) return;
    for (auto* target : environment->PositionTargets())
        if (target) positionTargets.try_emplace(target->Id(), target);
}

void GotoPositionTarget::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Fixed("TargetId", TargetId);
    settings.Fixed("WaitForArrived", WaitForArrived);
    settings.Fixed("ArrivedRange", ArrivedRange);
}

TaskStatus GotoPositionTarget::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    const auto found = positionTargets.find(TargetId);
    // An entry whose Ref yields null is treated like an id that was never indexed: both end in
    // Failure.
    auto* target = found == positionTargets.end() ? nullptr : found->second.get();
    if (!attached || !target) return TaskStatus::Failure;
    const Vector3 targetPos = target->transform()->position();
    attached->SetMoveTarget(0.0f, targetPos);
    if (!WaitForArrived) return TaskStatus::Success;
    // The edge is inclusive: with the default 0.5, a distance of exactly 0.5 has arrived. There is
    // no time limit here, so an unreached point keeps the task Running.
    return Vector3::Distance(attached->Position(), targetPos) <= ArrivedRange ? TaskStatus::Success : TaskStatus::Running;
}

// Restores the settings only; the brain and the index from OnAwake stay.
void GotoPositionTarget::OnReset() {
    TargetId.clear();
    WaitForArrived = true;
    ArrivedRange = 0.5f;
}

}  // namespace Orvik::Battle
