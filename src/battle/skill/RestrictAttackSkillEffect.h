#pragma once
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Keeps the target from attacking while given; restrictions stack per giver.
class RestrictAttackSkillEffect : public AbstractSkillEffect {
public:
    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) override {
        if (target) target->AddAttackRestriction();
    }
    void Deprivation(CharacterBehaviour* character) override {
        if (character) character->RemoveAttackRestriction();
    }
};

}  // namespace Orvik::Battle
