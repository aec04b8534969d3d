#pragma once
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/skill/AbstractSkillLifeCycle.h"

namespace Orvik::Battle {

// Finishes at the owner's first change into a state other than `characterStateType`.
class WhileCharacterStateSkillLifeCycle : public AbstractSkillLifeCycle {
public:
    CharacterStateType characterStateType = CharacterStateType::Initial;

    void Attach(CharacterBehaviour* owner) override;
};

}  // namespace Orvik::Battle
