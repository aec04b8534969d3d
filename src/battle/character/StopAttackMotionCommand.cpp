/*
 * Ends the body's melee, then clears the attacking flag that PlayAttackMotionCommand may have set,
 * without awaiting anything.
 */
#include "src/battle/character/StopAttackMotionCommand.h"

#include "src/battle/character/ICharacterCommandContext.h"

namespace Orvik::Battle {

StopAttackMotionCommand::StopAttackMotionCommand(ICharacterCommandContext& context) : Context(context) {}

Platform::Async::Task<> StopAttackMotionCommand::Execute() {
    Context.BodyMeleeEnd();
    Context.SetAttacking(false);
    co_return;
}

}  // namespace Orvik::Battle
