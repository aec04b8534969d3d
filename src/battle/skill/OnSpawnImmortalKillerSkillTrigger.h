#pragma once
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires for each immortal killer that enters the world.
class OnSpawnImmortalKillerSkillTrigger : public AbstractSkillTrigger {
public:
    void Attach(CharacterBehaviour* owner) override;
};

}  // namespace Orvik::Battle
