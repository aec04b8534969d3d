#pragma once
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Scales the killer's sensing range: given to a possessed mob, it reaches the killer.
class SensingRangeSkillEffect : public AbstractSkillEffect {
public:
    float multiplierValue = 0.0f;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* character) override;

private:
    static CharacterBehaviour* SensingCharacter(CharacterBehaviour* target);
};

}  // namespace Orvik::Battle
