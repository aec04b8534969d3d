#pragma once
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires each time the killer's sensing ran.
class OnSenseSkillTrigger : public AbstractSkillTrigger {
public:
    void Attach(CharacterBehaviour* owner) override { Owner = owner; }
    void Trigger() { Fire(); }

    CharacterBehaviour* Owner = nullptr;
};

}  // namespace Orvik::Battle
