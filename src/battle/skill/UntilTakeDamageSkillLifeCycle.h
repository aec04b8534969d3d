#pragma once
#include "src/battle/skill/AbstractSkillLifeCycle.h"

namespace Orvik::Battle {

// Finishes the first time the owner is attacked.
class UntilTakeDamageSkillLifeCycle : public AbstractSkillLifeCycle {
public:
    void Attach(CharacterBehaviour* owner) override;
};

}  // namespace Orvik::Battle
