/*
 * Adds a multiplier to the target's attack damage correction under this effect's own instance id
 * and removes it by the same id, so effects with different ids can be taken back independently.
 */
#pragma once
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Scales the damage of the target's attacks.
class AttackDamageSkillEffect : public AbstractSkillEffect {
public:
    float multiplier = 1.0f;

    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) override {
        if (target) target->AttackDamageParameterCorrection().AddMultiplier(GetInstanceID(), multiplier);
    }
    void Deprivation(CharacterBehaviour* character) override {
        if (character) character->AttackDamageParameterCorrection().RemoveMultiplier(GetInstanceID());
    }
};

}  // namespace Orvik::Battle
