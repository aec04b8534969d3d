#pragma once
#include <memory>

#include "src/masterdata/WeaponMasterData.h"
#include "src/battle/character/ICharacterBehaviourCommand.h"

namespace Orvik::Battle {

class ICharacterCommandContext;

// Turns a skill into an attack with a weapon: records the weapon and enters the skill attack.
class SkillAttackCommand : public ICharacterBehaviourCommand {
public:
    SkillAttackCommand(ICharacterCommandContext& context, std::shared_ptr<const MasterData::WeaponMasterData> weaponMasterData);
    Platform::Async::Task<> Execute() override;

    ICharacterCommandContext& Context;
    const std::shared_ptr<const MasterData::WeaponMasterData> WeaponMasterData;
};

}  // namespace Orvik::Battle
