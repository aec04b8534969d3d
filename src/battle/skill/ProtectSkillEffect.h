#pragma once
#include <limits>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Holds the damage the target takes at its lowest correction while given, whatever else is stored.
class ProtectSkillEffect : public AbstractSkillEffect {
public:
    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) override {
        if (target) target->TakingDamageCorrection().AddMultiplier(GetInstanceID(), std::numeric_limits<float>::lowest());
    }
    void Deprivation(CharacterBehaviour* character) override {
        if (character) character->TakingDamageCorrection().RemoveMultiplier(GetInstanceID());
    }
};

}  // namespace Orvik::Battle
