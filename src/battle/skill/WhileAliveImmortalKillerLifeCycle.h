#pragma once
#include "src/battle/skill/AbstractSkillLifeCycle.h"

namespace Orvik::Battle {

// Finishes when an immortal killer leaves the battle.
class WhileAliveImmortalKillerLifeCycle : public AbstractSkillLifeCycle {
public:
    void Attach(CharacterBehaviour* owner) override;
};

}  // namespace Orvik::Battle
