#pragma once
#include "src/battle/skill/AbstractOverTimeSkillEffect.h"

namespace Orvik::Battle {

// Heals the target on each tick of its timer.
class HealOverTimeSkillEffect : public AbstractOverTimeSkillEffect {
public:
    int healAmount = 0;

protected:
    void Tick(GameEnvironment& environment, CharacterBehaviour* target) override;
};

}  // namespace Orvik::Battle
