#pragma once
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires when a heal by the owner finished; with isDyingRecovery only for a dying target.
class OnHealSkillTrigger : public AbstractSkillTrigger {
public:
    bool isDyingRecovery = false;

    void Attach(CharacterBehaviour* /*owner*/) override {}
    void Trigger(bool isTargetDying) {
        if (isTargetDying || !isDyingRecovery) Fire();
    }
};

}  // namespace Orvik::Battle
