#pragma once
#include "src/battle/skill/AbstractSkillTriggerCondition.h"

namespace Orvik::Battle {

// Holds by the owner's current weapon and its bullets: never for a melee weapon; for a gun below
// its maximum by default, or only when empty with remainNoBullets.
class WeaponBulletsCondition : public AbstractSkillTriggerCondition {
public:
    bool allowMedicalKit = true;
    bool remainNoBullets = false;
    bool underMaxBulelts = true;

    // Without a weapon, or a weapon without its item, the bullets cannot be read: false.
    bool CanTrigger(CharacterBehaviour* owner) const override;
};

}  // namespace Orvik::Battle
