#pragma once
#include "src/battle/skill/AbstractSkillLifeCycle.h"

namespace Orvik::Battle {

// Finishes when the owner leaves the stealth area.
class WhileInStealthAreaSkillLifeCycle : public AbstractSkillLifeCycle {
public:
    void Attach(CharacterBehaviour* owner) override;
};

}  // namespace Orvik::Battle
