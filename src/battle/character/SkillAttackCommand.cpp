/*
 * Hands the weapon over through the context in one pass, without awaiting anything.
 */
#include "src/battle/character/SkillAttackCommand.h"

#include <utility>

#include "src/battle/character/ICharacterCommandContext.h"

namespace Orvik::Battle {

SkillAttackCommand::SkillAttackCommand(ICharacterCommandContext& context,
                                       std::shared_ptr<const MasterData::WeaponMasterData> weaponMasterData)
    : Context(context), WeaponMasterData(std::move(weaponMasterData)) {}

Platform::Async::Task<> SkillAttackCommand::Execute() {
    // Recorded before the state change, so that the id is in place when SetState runs. A null
    // weapon records an empty id.
    Context.SetSkillAttackWeaponMasterId(WeaponMasterData ? WeaponMasterData->Id() : std::string());
    Context.SetState(CharacterStateType::SkillAttack);
    co_return;
}

}  // namespace Orvik::Battle
