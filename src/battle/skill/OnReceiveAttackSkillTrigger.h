#pragma once
#include "src/battle/skill/AbstractSkillTrigger.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"

namespace Orvik::Battle {

// Fires when an attacker the filter accepts damaged the owner.
class OnReceiveAttackSkillTrigger : public AbstractSkillTrigger {
public:
    SkillTargetCharacterFilter filter;

    void Attach(CharacterBehaviour* /*owner*/) override {}
    void TriggerIfNeed(CharacterBehaviour* attacker) {
        if (filter.IsTarget(attacker)) Fire();
    }
};

}  // namespace Orvik::Battle
