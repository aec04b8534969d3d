/*
 * Opens a heal in the environment for each target and keeps its applier until Deprivation closes
 * it.
 */
#include "src/battle/skill/HealSkillEffect.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/HealSkillEffectApplier.h"

namespace Orvik::Battle {

void HealSkillEffect::Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) {
    // A repeated call for the same target is ignored; a second applier would replace the first,
    // which could then not be ended.
    if (!target || appliers_.contains(target->GetInstanceID())) return;
    auto* environment = GameEnvironment::Instance();
    if (!environment) return;
    auto* applier = environment->StartHealSkill(owner, target, healTemplate, healAmount);
    if (applier) appliers_[target->GetInstanceID()] = applier;
}

void HealSkillEffect::Deprivation(CharacterBehaviour* character) {
    if (!character) return;
    auto found = appliers_.find(character->GetInstanceID());
    if (found == appliers_.end()) return;
    // Read before the erase, which destroys the entry holding it.
    auto* applier = found->second.get();
    appliers_.erase(found);
    if (!applier) return;
    if (auto* environment = GameEnvironment::Instance()) environment->EndHealSkill(applier);
}

}  // namespace Orvik::Battle
