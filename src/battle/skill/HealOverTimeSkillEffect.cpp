/*
 * Hands each tick's target and healAmount to the environment, which carries out the healing.
 */
#include "src/battle/skill/HealOverTimeSkillEffect.h"

#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

void HealOverTimeSkillEffect::Tick(GameEnvironment& environment, CharacterBehaviour* target) {
    environment.HealOverTime(target, healAmount);
}

}  // namespace Orvik::Battle
