#pragma once
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires once, when attached.
class OneShotTrigger : public AbstractSkillTrigger {
public:
    void Attach(CharacterBehaviour* /*owner*/) override { Fire(); }
};

}  // namespace Orvik::Battle
