/*
 * Registers a multiplier in the target's unbox speed correction on Privilege and removes it on
 * Deprivation.
 */
#pragma once
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Scales how fast the target opens an item box.
class UnboxSpeedSkillEffect : public AbstractSkillEffect {
public:
    float multiplier = 1.0f;

    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) override {
        if (target) target->UnboxSpeedParameterCorrection().AddMultiplier(GetInstanceID(), multiplier);
    }
    void Deprivation(CharacterBehaviour* character) override {
        // Goes by the same instance id that Privilege used, which is how this component's
        // multiplier is told from those of others.
        if (character) character->UnboxSpeedParameterCorrection().RemoveMultiplier(GetInstanceID());
    }
};

}  // namespace Orvik::Battle
