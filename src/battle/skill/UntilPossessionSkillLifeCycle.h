#pragma once
#include "src/battle/skill/AbstractSkillLifeCycle.h"

namespace Orvik::Battle {

// Finishes when the owner's possession ends (its possession target changes to none).
class UntilPossessionSkillLifeCycle : public AbstractSkillLifeCycle {
public:
    void Attach(CharacterBehaviour* owner) override;
};

}  // namespace Orvik::Battle
