/*
 * Registers a multiplier on the target's eye correction under this effect's own instance id and
 * takes it off by that same id, so the removal does not depend on the multiplier's value.
 */
#pragma once
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Scales the target's eye.
class CharacterEyeSkillEffect : public AbstractSkillEffect {
public:
    float multiplier = 1.0f;

    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) override {
        if (target) target->EyeParameterCorrection().AddMultiplier(GetInstanceID(), multiplier);
    }
    void Deprivation(CharacterBehaviour* character) override {
        if (character) character->EyeParameterCorrection().RemoveMultiplier(GetInstanceID());
    }
};

}  // namespace Orvik::Battle
