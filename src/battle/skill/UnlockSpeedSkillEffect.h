/*
 * Registers a multiplier in the target's unlock speed correction on Privilege and removes it on
 * Deprivation.
 */
#pragma once
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Scales how fast the target unlocks a lock device.
class UnlockSpeedSkillEffect : public AbstractSkillEffect {
public:
    float multiplier = 1.0f;

    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) override {
        if (target) target->UnlockSpeedParameterCorrection().AddMultiplier(GetInstanceID(), multiplier);
    }
    void Deprivation(CharacterBehaviour* character) override {
        // The id must match the one given in Privilege, as it is the only link to the multiplier
        // added there.
        if (character) character->UnlockSpeedParameterCorrection().RemoveMultiplier(GetInstanceID());
    }
};

}  // namespace Orvik::Battle
