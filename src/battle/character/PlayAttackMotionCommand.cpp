/*
 * Picks the body motion by the trigger's animation type and starts it without waiting for it to
 * end.
 */
#include "src/battle/character/PlayAttackMotionCommand.h"

#include <stdexcept>

#include "src/battle/character/ICharacterCommandContext.h"

namespace Orvik::Battle {

PlayAttackMotionCommand::PlayAttackMotionCommand(ICharacterCommandContext& context, WeaponTriggerParameter triggerParameter)
    : Context(context), TriggerParameter(triggerParameter) {}

Platform::Async::Task<> PlayAttackMotionCommand::Execute() {
    // This comes before the switch, so a trigger of type None with OverrideMotion set still marks
    // the character as attacking.
    if (TriggerParameter.OverrideMotion) Context.SetAttacking(true);
    switch (TriggerParameter.AnimationType) {
    case WeaponAnimationType::None: co_return;
    case WeaponAnimationType::Melee: Context.BodyMelee(TriggerParameter.ChainIndex); co_return;
    case WeaponAnimationType::Shot: Context.BodyShot(); co_return;
    case WeaponAnimationType::Skill: Context.BodySkill(); co_return;
    }
    // Reached only by a value outside the four handled types.
    throw std::out_of_range("AnimationType");
}

}  // namespace Orvik::Battle
