#pragma once
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Each time it is given, the target's footprints grow fainter: its footprinter's strength is
// multiplied by `multiplier`, never below `minimum`. The change outlasts the activation (what is
// lowered stays lowered for the battle), so every use adds a step.
class FootprintStrengthSkillEffect : public AbstractSkillEffect {
public:
    float multiplier = 1.0f;
    float minimum = 0.0f;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* /*character*/) override {}
};

}  // namespace Orvik::Battle
