#include "src/battle/world/ai/tasks/Patrol.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "src/battle/body/AbstractCharacterBody.h"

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
    // The nearest mesh can be a roof or a ledge that no path reaches (a patrol towards it holds the
    // character against the wall for the whole moving time): such a point is sampled again from the
    // character's own height, and else the point stays where it was drawn, at the character's height.
    Vector3 sampleFrom = patrolPoint;
    if (auto* agent = character->NavMeshAgent()) sampleFrom.y += agent->height;
    const Vector3 own = character->transform()->position();
    auto* body = character->Body();
    const auto filter = body ? body->NavMeshQueryFilter() : Platform::Navigation::NavMeshQueryFilter{};
    auto reachable = [&](const Vector3& point) {
        Platform::Navigation::NavMeshPath path;
        const auto from = attached->FindNearestNavmeshPoint(own, SampleRange);
        if (!from) return true;  // off the mesh: nothing to plan from, so nothing to refuse
        return Platform::Navigation::NavMesh::CalculatePath(*from, point, filter, path) &&
               path.status() == Platform::Navigation::NavMeshPathStatus::PathComplete;
    };
    if (auto onMesh = attached->FindNearestNavmeshPoint(sampleFrom, SampleRange); onMesh && reachable(*onMesh)) {
        patrolPoint = *onMesh;
    } else if (auto level = attached->FindNearestNavmeshPoint(Vector3(patrolPoint.x, own.y, patrolPoint.z), SampleRange);
               level && reachable(*level)) {
        patrolPoint = *level;
    }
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
