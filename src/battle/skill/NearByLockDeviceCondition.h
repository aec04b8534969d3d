#pragma once
#include "src/battle/skill/AbstractSkillTriggerCondition.h"

namespace Orvik::Battle {

// Holds while the lock device of some terminal lies within range of the owner.
class NearByLockDeviceCondition : public AbstractSkillTriggerCondition {
public:
    float range = 0.0f;

    bool CanTrigger(CharacterBehaviour* owner) const override;
};

}  // namespace Orvik::Battle
