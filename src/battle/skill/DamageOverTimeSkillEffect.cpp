/*
 * Hands the target and damageAmount to the environment at each tick, without scaling by elapsed
 * time.
 */
#include "src/battle/skill/DamageOverTimeSkillEffect.h"

#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

void DamageOverTimeSkillEffect::Tick(GameEnvironment& environment, CharacterBehaviour* target) {
    environment.DamageOverTime(target, damageAmount);
}

}  // namespace Orvik::Battle
