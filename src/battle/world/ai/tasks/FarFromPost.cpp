/*
 * Measures how far the target object is from the brain's post, wherever the character itself
 * stands, and answers within the same tick.
 */
#include "src/battle/world/ai/tasks/FarFromPost.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void FarFromPost::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

void FarFromPost::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("Target", Target);
    settings.Shared("DistanceThreshold", DistanceThreshold);
}

TaskStatus FarFromPost::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    const auto targetPos = TaskTargets::PositionOf(Target.Value());
    // A target without a position counts as far, so a lost target passes the check; only a missing
    // brain has failed before this.
    if (!targetPos) return TaskStatus::Success;
    // Strictly greater: with the default 20, a target at exactly 20 fails and one at 20.5
    // succeeds.
    return Vector3::Distance(*targetPos, attached->PostPosition) > DistanceThreshold.Value() ? TaskStatus::Success
                                                                                          : TaskStatus::Failure;
}

void FarFromPost::OnReset() {
    Target = {};
    DistanceThreshold = Platform::BehaviorTree::SharedFloat(20.0f);
}

}  // namespace Orvik::Battle
