#pragma once
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires each time the exit opens.
class OnExitOpenTrigger : public AbstractSkillTrigger {
public:
    void Attach(CharacterBehaviour* /*owner*/) override {}
    void Trigger() { Fire(); }
};

}  // namespace Orvik::Battle
