/*
 * Asks the character's context to drop aim IK at once, then suspends until the next frame under
 * the character's cancellation token.
 */
#include "src/battle/character/DisableAimIKCommand.h"

#include "platform/async/PlayerLoopAwaits.h"
#include "src/battle/character/ICharacterCommandContext.h"

namespace Orvik::Battle {

DisableAimIKCommand::DisableAimIKCommand(ICharacterCommandContext& context) : Context(context) {}

Platform::Async::Task<> DisableAimIKCommand::Execute() {
    Context.BodyDisableAimIK();
    co_await Platform::Async::NextFrame(Context.CommandCancellation());
}

}  // namespace Orvik::Battle
