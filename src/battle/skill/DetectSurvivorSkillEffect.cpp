/*
 * Passes a living target on to the killer together with the duration, and keeps no record of it,
 * so there is nothing for Deprivation to undo.
 */
#include "src/battle/skill/DetectSurvivorSkillEffect.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

void DetectSurvivorSkillEffect::Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) {
    if (!target || target->IsDestroyed()) return;
    auto* environment = GameEnvironment::Instance();
    // A missing environment is handled like a missing killer.
    if (auto* killer = environment ? environment->Killer() : nullptr)
        killer->RevealTarget(target, duration);
    else
        target->VocalizeFoundedEnemy(owner);
}

}  // namespace Orvik::Battle
