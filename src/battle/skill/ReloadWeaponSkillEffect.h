#pragma once
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Announces a reload of the target's weapon; the host reloads the item it holds.
class ReloadWeaponSkillEffect : public AbstractSkillEffect {
public:
    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) override {
        if (target) target->NotifyReloadWeapon();
    }
    void Deprivation(CharacterBehaviour* /*character*/) override {}
};

}  // namespace Orvik::Battle
