/*
 * Chooses whom the brain follows when the task starts, then reports on each update whether there
 * is anyone to follow. OnStart does the choosing and leaves the result in the brain, which is the
 * only link between it and OnUpdate. The old target is kept when nobody is sensed, unless it has
 * got too far away.
 */
#include "src/battle/world/ai/tasks/SearchFollowTarget.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"
#include "platform/core/Transform.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void SearchFollowTarget::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

void SearchFollowTarget::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("GiveUpDistance", GiveUpDistance);
}

void SearchFollowTarget::OnStart() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    auto* environment = GameEnvironment::Instance();
    if (!attached) return;
    auto* own = attached->Character();
    CharacterBehaviour* fastest = nullptr;
    float fastestSpeed = 0.0f;
    if (environment) {
        for (auto* sensed : environment->FindCharactersBySensor(own)) {
            if (!sensed || sensed->IsDeadOrDying() || sensed->IsEscaped()) continue;
            // Squared speed gives the same order without a root: speeds 3 and 4 compare as 9 and
            // 16. Someone standing still can be chosen too, since the first one is taken even at
            // 0.
            const float speed = sensed->Velocity().sqrMagnitude();
            // The first in sensor order keeps a tie.
            if (!fastest || speed > fastestSpeed) {
                fastest = sensed;
                fastestSpeed = speed;
            }
        }
    }
    if (fastest) {
        attached->SetFollowTarget(fastest->transform());
        return;
    }
    // Reached only when nobody usable was sensed. With the default of 50, a target exactly 50 away
    // is kept and one at 50.1 is dropped.
    if (auto* followed = attached->FollowTarget();
        followed && Vector3::Distance(followed->position(), own->transform()->position()) > GiveUpDistance.Value()) {
        attached->SetFollowTarget(nullptr);
    }
}

TaskStatus SearchFollowTarget::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    return attached && attached->FollowTarget() ? TaskStatus::Success : TaskStatus::Failure;
}

void SearchFollowTarget::OnReset() { GiveUpDistance = Platform::BehaviorTree::SharedFloat(50.0f); }

}  // namespace Orvik::Battle
