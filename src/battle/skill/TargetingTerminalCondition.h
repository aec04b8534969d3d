#pragma once
#include "src/battle/skill/AbstractSkillTriggerCondition.h"

namespace Orvik::Battle {

// Holds while the owner's contextual target is a lock-device terminal.
class TargetingTerminalCondition : public AbstractSkillTriggerCondition {
public:
    bool CanTrigger(CharacterBehaviour* owner) const override;
};

}  // namespace Orvik::Battle
