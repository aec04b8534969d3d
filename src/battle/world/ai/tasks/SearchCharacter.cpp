/*
 * Turns the three role switches into a search request on the brain, made again on each update. The
 * role list is built once on waking and reused afterwards, so OnAwake has to run before OnUpdate.
 * An update answers success or failure at once and never stays running, so a candidate that
 * arrives later is noticed only when the tree runs the task again.
 */
#include "src/battle/world/ai/tasks/SearchCharacter.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void SearchCharacter::OnAwake() {
    brain = TaskTargets::BrainOn(gameObject());
    // The switches are read only here, so a shared value that changes later does not reach
    // `roles`. Killer and mob set give {Killer, Mob}; none set gives an empty list, which is still
    // passed to Search.
    roles = Roles(IsTargetingKiller.Value(), IsTargetingSurvivor.Value(), IsTargetingMob.Value());
}

std::vector<InGameCharacterRole> SearchCharacter::Roles(bool killer, bool survivor, bool mob) {
    std::vector<InGameCharacterRole> roles;
    if (killer) roles.push_back(InGameCharacterRole::Killer);
    if (survivor) roles.push_back(InGameCharacterRole::Survivor);
    if (mob) roles.push_back(InGameCharacterRole::Mob);
    return roles;
}

void SearchCharacter::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("IsTargetingKiller", IsTargetingKiller);
    settings.Shared("IsTargetingSurvivor", IsTargetingSurvivor);
    settings.Shared("IsTargetingMob", IsTargetingMob);
}

TaskStatus SearchCharacter::OnUpdate() {
    auto* attached = TaskTargets::AttachedBrain(brain);
    if (!attached) return TaskStatus::Failure;
    attached->Search(roles);
    // The candidate comes back through the host, usually at a later tick.
    return attached->HasApproachingCandidate() ? TaskStatus::Success : TaskStatus::Failure;
}

void SearchCharacter::OnReset() {
    IsTargetingKiller = Platform::BehaviorTree::SharedBool(false);
    IsTargetingSurvivor = Platform::BehaviorTree::SharedBool(false);
    IsTargetingMob = Platform::BehaviorTree::SharedBool(false);
}

}  // namespace Orvik::Battle
