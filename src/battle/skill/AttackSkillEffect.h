#pragma once
#include <memory>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::MasterData {
class WeaponMasterData;
}

namespace Orvik::Battle {

// Makes the target attack once with the weapon of the setting.
class AttackSkillEffect : public AbstractSkillEffect {
public:
    std::shared_ptr<const MasterData::WeaponMasterData> weaponMasterData;

    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) override {
        if (target) target->SkillAttack(weaponMasterData);
    }
    void Deprivation(CharacterBehaviour* /*character*/) override {}
};

}  // namespace Orvik::Battle
