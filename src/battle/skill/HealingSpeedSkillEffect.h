#pragma once
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Speeds up heals of the target: the heal time is corrected by the inverse of the speed.
class HealingSpeedSkillEffect : public AbstractSkillEffect {
public:
    float multiplier = 1.0f;

    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) override {
        if (target) target->HealTimeParameterCorrection().AddMultiplier(GetInstanceID(), 1.0f / multiplier);
    }
    void Deprivation(CharacterBehaviour* character) override {
        if (character) character->HealTimeParameterCorrection().RemoveMultiplier(GetInstanceID());
    }
};

}  // namespace Orvik::Battle
