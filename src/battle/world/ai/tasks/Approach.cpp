/*
 * Sends the brain towards a target character, one order per update. The work sits in the static
 * Step, which keeps no state of its own, so ApproachWhileWaiting can share it with its own brain
 * and settings.
 */
#include "src/battle/world/ai/tasks/Approach.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

TaskStatus Approach::Step(AbstractBrain* brain, const Platform::BehaviorTree::ObjectValue& target, float approachDist,
                          bool useWeaponReachDist) {
    brain = TaskTargets::AttachedBrain(brain);
    auto* character = TaskTargets::CharacterOf(target);
    if (!brain || !character) return TaskStatus::Failure;
    // The given distance stands for an unarmed character even when the weapon's reach is asked
    // for.
    float distance = approachDist;
    // Just inside the reach, so that the attack that follows can hit.
    if (useWeaponReachDist && brain->Character()->HasWeapon()) distance = brain->Character()->Reach() - 0.1f;
    brain->Approach(character, distance);
    // Success means that the order was given, not that the character has arrived.
    return TaskStatus::Success;
}

void Approach::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("Target", Target);
    settings.Shared("ApproachDist", ApproachDist);
    settings.Shared("UseWeaponReachDist", UseWeaponReachDist);
}

void Approach::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

TaskStatus Approach::OnUpdate() { return Step(brain, Target.Value(), ApproachDist.Value(), UseWeaponReachDist.Value()); }

void Approach::OnReset() {
    Target = {};
    ApproachDist = Platform::BehaviorTree::SharedFloat(2.0f);
    UseWeaponReachDist = Platform::BehaviorTree::SharedBool(true);
}

}  // namespace Orvik::Battle
