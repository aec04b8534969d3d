#include "src/battle/world/ai/tasks/Patrol.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void Patrol::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

void Patrol::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("WalkRange", WalkRange);
    settings.Shared("MinSamplePointDistance", MinSamplePointDistance);
    settings.Shared("MaxSamplePointDistance", MaxSamplePointDistance);
}

void Patrol::OnStart() {
    movingTime = 0.0f;
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return;
    using Platform::Math::Quaternion;
    using Platform::Math::Random;
    const float d = Random::Range(MinSamplePointDistance.Value(), MaxSamplePointDistance.Value());
    const float a = Random::Range(-180.0f, 180.0f);
    auto* character = attached->Character();
    patrolPoint = character->transform()->position() + Quaternion::AngleAxis(a, Vector3::up()) * Vector3::forward() * d;
    // Sampled from the agent's height so that a point on a slope above still finds the mesh. Without
    // a mesh there the point stays at the character's own height: a raised one could never be reached.
    Vector3 sampleFrom = patrolPoint;
    if (auto* agent = character->NavMeshAgent()) sampleFrom.y += agent->height;
    if (auto onMesh = attached->FindNearestNavmeshPoint(sampleFrom, SampleRange)) patrolPoint = *onMesh;
    walk = d < WalkRange.Value();
}

TaskStatus Patrol::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    attached->Character()->SetMovement(walk ? CharacterMovement::Walk : CharacterMovement::Run);
    attached->SetMoveTarget(0.1f, patrolPoint);
    // The brain runs in the fixed step, so a tick is one fixed step of moving however far apart
    // the tree's ticks are.
    movingTime += Platform::Core::Time::fixedDeltaTime();
    if (Vector3::Distance(attached->Position(), patrolPoint) <= ArrivedRange) return TaskStatus::Success;
    return movingTime > MaxMovingTime ? TaskStatus::Success : TaskStatus::Running;
}

void Patrol::OnReset() {
    WalkRange = Platform::BehaviorTree::SharedFloat(2.0f);
    MinSamplePointDistance = Platform::BehaviorTree::SharedFloat(1.0f);
    MaxSamplePointDistance = Platform::BehaviorTree::SharedFloat(5.0f);
}

}  // namespace Orvik::Battle
