#pragma once
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Scales the damage the target takes; the default 0 takes the whole share off.
class TakingDamageMultiplySkillEffect : public AbstractSkillEffect {
public:
    float multiplyValue = 0.0f;

    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) override {
        if (target) target->TakingDamageCorrection().AddMultiplier(GetInstanceID(), multiplyValue);
    }
    void Deprivation(CharacterBehaviour* character) override {
        if (character) character->TakingDamageCorrection().RemoveMultiplier(GetInstanceID());
    }
};

}  // namespace Orvik::Battle
