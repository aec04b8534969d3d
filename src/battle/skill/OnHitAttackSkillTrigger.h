#pragma once
#include "src/battle/skill/AbstractSkillTrigger.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"

namespace Orvik::Battle {

// Fires when the owner's attack damaged a target the filter accepts; with fatalOnly only for a
// fatal attack.
class OnHitAttackSkillTrigger : public AbstractSkillTrigger {
public:
    SkillTargetCharacterFilter filter;
    bool fatalOnly = false;

    void Attach(CharacterBehaviour* /*owner*/) override {}
    void TriggerIfNeed(CharacterBehaviour* target, bool fatal) {
        if ((fatal || !fatalOnly) && filter.IsTarget(target)) Fire();
    }
};

}  // namespace Orvik::Battle
