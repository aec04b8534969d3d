#pragma once
#include <vector>

#include "src/battle/character/CharacterStateType.h"
#include "src/battle/skill/AbstractSkillTriggerCondition.h"

namespace Orvik::Battle {

// Holds while the owner is in none of the blocking states.
class CharacterStateCondition : public AbstractSkillTriggerCondition {
public:
    std::vector<CharacterStateType> blockStates;

    bool CanTrigger(CharacterBehaviour* owner) const override;
};

}  // namespace Orvik::Battle
