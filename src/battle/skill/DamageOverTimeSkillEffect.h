#pragma once
#include "src/battle/skill/AbstractOverTimeSkillEffect.h"

namespace Orvik::Battle {

// Damages the target on each tick of its timer.
class DamageOverTimeSkillEffect : public AbstractOverTimeSkillEffect {
public:
    int damageAmount = 0;

protected:
    void Tick(GameEnvironment& environment, CharacterBehaviour* target) override;
};

}  // namespace Orvik::Battle
