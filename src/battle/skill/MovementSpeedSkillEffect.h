/*
 * Scales a character's movement speed by registering a multiplier under this effect's instance ID.
 * Removal uses the same ID, so Deprivation must run on the same effect instance that ran
 * Privilege.
 */
#pragma once
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Scales the target's movement speed.
class MovementSpeedSkillEffect : public AbstractSkillEffect {
public:
    float multiplier = 1.0f;

    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) override {
        if (target) target->MovementSpeedParameterCorrection().AddMultiplier(GetInstanceID(), multiplier);
    }
    void Deprivation(CharacterBehaviour* character) override {
        if (character) character->MovementSpeedParameterCorrection().RemoveMultiplier(GetInstanceID());
    }
};

}  // namespace Orvik::Battle
