#include "src/battle/world/ai/tasks/Rotate.h"

#include <algorithm>

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void Rotate::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

void Rotate::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("Angle", Angle);
    settings.Shared("Smoothing", Smoothing);
}

TaskStatus Rotate::OnUpdate() {
    using Platform::Math::Quaternion;
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    // An absolute heading, not one relative to the character.
    const Vector3 desired = Quaternion::AngleAxis(Angle.Value(), Vector3::up()) * Vector3::forward();
    Vector3 current = attached->Character()->transform()->forward();
    current.y = 0.0f;
    current = current.sqrMagnitude() > Vector3::kEpsilonNormalSqrt ? Vector3::Normalize(current) : Vector3::forward();
    if (Vector3::Dot(current, desired) >= FacingDot) return TaskStatus::Success;
    // Both lie in the horizontal plane, so the spherical step is a turn about the vertical; taking
    // the signed angle keeps a turn toward the opposite heading well defined.
    const float t = std::clamp(Smoothing.Value() * Platform::Core::Time::fixedDeltaTime(), 0.0f, 1.0f);
    const float turn = Vector3::SignedAngle(current, desired, Vector3::up()) * t;
    const Vector3 next = Quaternion::AngleAxis(turn, Vector3::up()) * current;
    attached->LookAt(attached->Position() + next);
    return TaskStatus::Running;
}

void Rotate::OnReset() {
    Angle = Platform::BehaviorTree::SharedFloat(0.0f);
    Smoothing = Platform::BehaviorTree::SharedFloat(1.0f);
}

}  // namespace Orvik::Battle
