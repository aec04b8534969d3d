/*
 * Chooses a gait and renews the move target from where the follow target stands in this tick, then
 * succeeds without waiting to arrive. Keeping up with a moving target therefore depends on being
 * ticked again.
 */
#include "src/battle/world/ai/tasks/Follow.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void Follow::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

void Follow::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("WalkRange", WalkRange);
    settings.Shared("Distance", Distance);
}

TaskStatus Follow::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    // A missing brain and a missing follow target share one Failure, before the gait or the move
    // target is touched.
    auto* target = attached ? attached->FollowTarget() : nullptr;
    if (!target) return TaskStatus::Failure;
    const Vector3 targetPos = target->position();
    // The range itself already counts as far: with the default 2, a gap of 2.0 runs and 1.9 walks.
    const bool far = Vector3::Distance(attached->Position(), targetPos) >= WalkRange.Value();
    attached->Character()->SetMovement(far ? CharacterMovement::Run : CharacterMovement::Walk);
    attached->SetMoveTarget(Distance.Value(), targetPos);
    return TaskStatus::Success;
}

void Follow::OnReset() {
    WalkRange = Platform::BehaviorTree::SharedFloat(2.0f);
    Distance = Platform::BehaviorTree::SharedFloat(10.0f);
}

}  // namespace Orvik::Battle
