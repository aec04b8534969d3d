#pragma once
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Asks the killer to reveal the target; without a killer the target's player hears of an enemy.
class DetectSurvivorSkillEffect : public AbstractSkillEffect {
public:
    float duration = 0.0f;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* /*character*/) override {}
};

}  // namespace Orvik::Battle
