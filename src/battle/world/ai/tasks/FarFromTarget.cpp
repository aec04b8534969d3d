/*
 * Measures the gap between the brain's current position and the target object, so the answer
 * changes as either of them moves; FarFromPost differs by measuring from the fixed post.
 */
#include "src/battle/world/ai/tasks/FarFromTarget.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void FarFromTarget::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

void FarFromTarget::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("Target", Target);
    settings.Shared("DistanceThreshold", DistanceThreshold);
}

TaskStatus FarFromTarget::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    const auto targetPos = TaskTargets::PositionOf(Target.Value());
    // No position means far: a task placed behind this check can run with no target and must cope
    // with that itself.
    if (!targetPos) return TaskStatus::Success;
    // The threshold itself is still near: with the default 5, a gap of 5.0 fails and 5.1 succeeds.
    return Vector3::Distance(*targetPos, attached->Position()) > DistanceThreshold.Value() ? TaskStatus::Success
                                                                                         : TaskStatus::Failure;
}

void FarFromTarget::OnReset() {
    Target = {};
    DistanceThreshold = Platform::BehaviorTree::SharedFloat(5.0f);
}

}  // namespace Orvik::Battle
